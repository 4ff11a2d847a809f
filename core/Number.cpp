/*
 * Streams a Number as GMP's decimal text of its canonical fraction.
 */
#include "core/Number.h"

#include <ostream>

namespace lorven {

std::ostream& operator<<(std::ostream& out, const Number& number) { return out << number.exact().get_str(); }

} // namespace lorven
