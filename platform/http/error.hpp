#pragma once
// Why an exchange failed. The message is libcurl's own description of the failure (stable texts
// such as "Couldn't connect to server" or "Timeout was reached"), or one of the client's below.

#include <string>

namespace tarnwell::http {

enum class ErrorKind {
    request,    // the request could not be formed (a bad header, method)
    transport,  // name resolution, connection, TLS, protocol, a broken body
    timeout,    // a time-out of the request ran out
    cancelled,  // the caller cancelled the request or abandoned its body
};

struct Error {
    ErrorKind kind = ErrorKind::transport;
    std::string message;
};

inline constexpr const char* invalid_header_name_text = "failed to parse header name";
inline constexpr const char* invalid_header_value_text = "failed to parse header value";
inline constexpr const char* invalid_method_text = "invalid HTTP method";
inline constexpr const char* cancelled_text = "Request cancelled";

}  // namespace tarnwell::http
