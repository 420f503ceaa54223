#pragma once
#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

namespace tq::platform {

// What one GET brought back. A connection failure is any request that produced no whole answer:
// refused, a name that does not resolve, a peer that fails TLS verification, a timeout, an
// answer over the size limit, and an answer whose status is not 2xx (a server error's page is
// no answer of the service, whatever its body says), whose body is not read.
struct HttpsResponse {
    bool connectionFailed = false;
    std::string failure;  // why, for the log; names no URL
    long status = 0;      // the HTTP status of an answer
    std::string body;     // the answer's bytes as sent
};

// Whether an answer of this HTTP status is read (2xx).
constexpr bool IsSuccessStatus(long status) { return status >= 200 && status <= 299; }
// The connection failure of an answer whose status is not 2xx.
HttpsResponse StatusFailure(long status);
// The response to an answer of `status`: its body when the status is 2xx, else StatusFailure.
HttpsResponse AnswerWithStatus(long status, std::string body);

// An HTTPS client for short GET requests, driven from the game's main loop: Get starts a
// request, Poll moves every request on without blocking and hands each finished one to its
// callback. No callback runs inside Get or Cancel, nor on any thread but the one calling Poll.
class HttpsClient {
public:
    using RequestId = uint64_t;
    using Done = std::function<void(HttpsResponse)>;

    virtual ~HttpsClient() = default;
    virtual RequestId Get(const std::string& url, Done done) = 0;
    // Ends a request that has not finished; its callback never runs. Unknown ids are ignored.
    virtual void Cancel(RequestId id) = 0;
    virtual void Poll() = 0;
    // Requests started and not yet handed to their callbacks.
    virtual size_t InFlight() const = 0;
    // Blocks until every request has finished (its callback then runs at the next Poll) or
    // `maxMilliseconds` have passed. For drivers that step the game faster than real time and
    // want each answer in the frame after its request; the game itself never calls it.
    virtual void Settle(int maxMilliseconds) = 0;
};

// Percent-encodes everything but the unreserved characters A-Z a-z 0-9 - . _ ~ (RFC 3986), so
// the text can stand as a query value.
std::string PercentEncode(std::string_view text);

// Whether `host` is "https://" followed by a host name, an IPv4 address or a bracketed IPv6
// address, and an optional ":port" (1..65535), with nothing after it.
bool IsWebServiceHost(std::string_view host);

}  // namespace tq::platform
