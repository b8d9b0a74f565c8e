#pragma once
// The spooler's list of destinations (printers and their instances), asked once and freed when
// it goes out of scope.

#include <cups/cups.h>

#include <span>

namespace platform {

class SpoolerDestinations {
public:
    SpoolerDestinations();
    ~SpoolerDestinations();
    SpoolerDestinations(const SpoolerDestinations&) = delete;
    SpoolerDestinations& operator=(const SpoolerDestinations&) = delete;

    // False when the spooler could not be asked (no scheduler, refused request).
    bool answered() const { return answered_; }
    std::span<cups_dest_t> all() { return {destinations_, static_cast<size_t>(count_)}; }
    // The printer of that name itself, not one of its instances; nullptr when there is none.
    cups_dest_t* printer(const char* name);
    // Writes the list back as the user's choices (lpoptions); false when that fails.
    bool save();

private:
    cups_dest_t* destinations_ = nullptr;
    int count_ = 0;
    bool answered_ = false;
};

}  // namespace platform
