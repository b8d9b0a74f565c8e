#include "printers/spooler_destinations.h"

namespace platform {

SpoolerDestinations::SpoolerDestinations() {
    count_ = cupsGetDests2(CUPS_HTTP_DEFAULT, &destinations_);
    // An empty list is an answer only when the spooler said it has no printers.
    const ipp_status_t status = cupsLastError();
    answered_ = count_ > 0 || status <= IPP_STATUS_OK_EVENTS_COMPLETE ||
                status == IPP_STATUS_ERROR_NOT_FOUND;
}

SpoolerDestinations::~SpoolerDestinations() { cupsFreeDests(count_, destinations_); }

cups_dest_t* SpoolerDestinations::printer(const char* name) {
    return cupsGetDest(name, nullptr, count_, destinations_);
}

bool SpoolerDestinations::save() { return cupsSetDests2(CUPS_HTTP_DEFAULT, count_, destinations_) == 0; }

}  // namespace platform
