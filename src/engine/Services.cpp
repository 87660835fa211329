/*
 * Holds the one Services object, built at the first Get.
 */
#include "engine/Services.h"

namespace ember {

Services& Services::Get() {
  static Services services;
  return services;
}

}  // namespace ember
