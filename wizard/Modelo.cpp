// The model is header-only; this unit makes sure the header stands on its own.
#include "wizard/Modelo.h"
