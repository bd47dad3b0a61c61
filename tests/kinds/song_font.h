#pragma once
// The stored font of the window's text controls, as the builder writes it.
#include "describe/stored_song_font.h"

namespace kinds_test {

using describe::StoredSongFont;
inline desktop::LogFont SongTi(int height) { return StoredSongFont(height); }

}  // namespace kinds_test
