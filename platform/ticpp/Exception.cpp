/*
 * Holds the message that what() returns, valid while the exception object lives.
 */
#include "platform/ticpp/Exception.h"

#include <utility>

namespace ticpp {

Exception::Exception(std::string details)
    : m_details(std::move(details))
{
}

const char* Exception::what() const noexcept { return m_details.c_str(); }

} // namespace ticpp
