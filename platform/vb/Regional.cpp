/*
 * One settings object for the process, created on first use and changed in place.
 */
#include "platform/vb/Regional.h"

namespace vb {

ConfiguracionRegional& Regional() {
  static ConfiguracionRegional regional;
  return regional;
}

}  // namespace vb
