#pragma once
// The one error type of the XML layer: a missing file, a parse error, a missing node or attribute, or an
// attribute text that does not convert to the type asked for.

#include <exception>
#include <string>

namespace ticpp {

class Exception : public std::exception {
public:
    explicit Exception(std::string details);
    const char* what() const noexcept override;

    std::string m_details;
};

} // namespace ticpp
