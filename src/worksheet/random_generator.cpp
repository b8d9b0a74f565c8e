#include "random_generator.h"

namespace worksheet {

RandomGenerator& process_random_generator() {
    static RandomGenerator generator{std::random_device{}()};
    return generator;
}

}  // namespace worksheet
