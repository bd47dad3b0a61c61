// A toolkit file that calls up into the application, as the layer check must refuse.
#include "ui/button.h"
#include "app/control_events.h"
#include "desktop/geometry.h"
