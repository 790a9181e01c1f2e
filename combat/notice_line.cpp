// The HUD's notice line; the play sub-step counts its time down.
#include "flight/flight.h"

void Flight::announce(const std::string& text) {
  notice = text;
  notice_time = 3.0;
}
