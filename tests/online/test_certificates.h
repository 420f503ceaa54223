#pragma once
#include <string>

namespace tq::testing {

// A certificate authority and a server certificate it signed for 127.0.0.1 (and no name),
// made with OpenSSL when a test needs them and written as PEM files into `dir`.
struct TestCertificates {
    std::string caFile;    // the authority's certificate
    std::string certFile;  // the server's certificate
    std::string keyFile;   // the server's private key
};
TestCertificates MakeTestCertificates(const std::string& dir);

}  // namespace tq::testing
