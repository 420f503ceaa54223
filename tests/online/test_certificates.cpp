/*
 * Makes a short-lived CA and a server certificate signed by it, and writes both certificates and
 * the server's key as PEM files for a loopback HTTPS server. Each certificate gets a new P-256
 * key, and one builder makes both kinds: without an issuer it makes the self-signed CA, with one
 * the server's. Failures caught by Check become exceptions, and smart pointers free the keys and
 * certificates. The CA's key stays in memory, so nothing more can be signed once the call returns.
 */
#include "test_certificates.h"

#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/x509.h>
#include <openssl/x509v3.h>

#include <cstdio>
#include <memory>
#include <stdexcept>

namespace tq::testing {

namespace {

struct Free {
    void operator()(EVP_PKEY* k) const { EVP_PKEY_free(k); }
    void operator()(X509* x) const { X509_free(x); }
};
using Key = std::unique_ptr<EVP_PKEY, Free>;
using Cert = std::unique_ptr<X509, Free>;

void Check(bool ok, const char* what) {
    if (!ok) throw std::runtime_error(std::string("test certificates: ") + what);
}

Key NewKey() {
    Key key(EVP_EC_gen("P-256"));
    Check(key != nullptr, "key");
    return key;
}

void AddExtension(X509* cert, X509* issuer, int nid, const char* value) {
    X509V3_CTX ctx;
    X509V3_set_ctx_nodb(&ctx);
    // The "hash" value is computed from the subject's public key, so the key must be set on the
    // certificate before this runs.
    X509V3_set_ctx(&ctx, issuer, cert, nullptr, nullptr, 0);
    X509_EXTENSION* ext = X509V3_EXT_conf_nid(nullptr, &ctx, nid, value);
    Check(ext != nullptr, "extension");
    X509_add_ext(cert, ext, -1);
    // X509_add_ext stores a copy, so this one is still ours to free.
    X509_EXTENSION_free(ext);
}

Cert NewCert(EVP_PKEY* key, const char* commonName, X509* issuer, EVP_PKEY* issuerKey, long serial) {
    Cert cert(X509_new());
    X509* c = cert.get();
    // Version numbers start at zero: 2 means X.509 v3, which extensions require.
    X509_set_version(c, 2);
    ASN1_INTEGER_set(X509_get_serialNumber(c), serial);
    // Starting an hour in the past allows for small clock differences.
    X509_gmtime_adj(X509_getm_notBefore(c), -3600);
    X509_gmtime_adj(X509_getm_notAfter(c), 24 * 3600);
    X509_set_pubkey(c, key);
    X509_NAME* name = X509_get_subject_name(c);
    X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>(commonName), -1,
                               -1, 0);
    X509_set_issuer_name(c, issuer ? X509_get_subject_name(issuer) : name);
    X509* signer = issuer ? issuer : c;
    if (issuer) {
        AddExtension(c, signer, NID_basic_constraints, "critical,CA:FALSE");
        AddExtension(c, signer, NID_key_usage, "critical,digitalSignature");
        AddExtension(c, signer, NID_ext_key_usage, "serverAuth");
        // Clients connect by address, and an address is matched against this entry, not the common
        // name.
        AddExtension(c, signer, NID_subject_alt_name, "IP:127.0.0.1");
    } else {
        AddExtension(c, signer, NID_basic_constraints, "critical,CA:TRUE");
        AddExtension(c, signer, NID_key_usage, "critical,keyCertSign,cRLSign");
        AddExtension(c, signer, NID_subject_key_identifier, "hash");
    }
    // Signing comes last because the signature covers all the fields set above.
    Check(X509_sign(c, issuerKey, EVP_sha256()) > 0, "signature");
    return cert;
}

void WritePem(const std::string& path, X509* cert, EVP_PKEY* key) {
    FILE* f = std::fopen(path.c_str(), "wb");
    Check(f != nullptr, "open");
    // Callers pass either a certificate or a key; a null certificate selects the key, written
    // without a passphrase.
    const bool ok = cert ? PEM_write_X509(f, cert) == 1
                         : PEM_write_PrivateKey(f, key, nullptr, nullptr, 0, nullptr, nullptr) == 1;
    // Closed before the check, which may throw.
    std::fclose(f);
    Check(ok, "write");
}

}  // namespace

TestCertificates MakeTestCertificates(const std::string& dir) {
    const Key caKey = NewKey();
    const Cert ca = NewCert(caKey.get(), "tomequest test CA", nullptr, caKey.get(), 1);
    const Key serverKey = NewKey();
    // The serial differs from the CA's own because both certificates carry the same issuer name.
    const Cert server = NewCert(serverKey.get(), "tomequest test service", ca.get(), caKey.get(), 2);
    TestCertificates out{dir + "/ca.pem", dir + "/server.pem", dir + "/server.key"};
    WritePem(out.caFile, ca.get(), nullptr);
    WritePem(out.certFile, server.get(), nullptr);
    WritePem(out.keyFile, nullptr, serverKey.get());
    return out;
}

}  // namespace tq::testing
