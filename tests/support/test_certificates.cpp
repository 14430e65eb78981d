// The test CA is made anew for every test run, so no key or certificate is ever checked in.
#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/x509.h>
#include <openssl/x509v3.h>

#include <cstdio>
#include <stdexcept>

#include "tests/support/loopback_http_server.hpp"

namespace bh_test {

namespace {

// The caller owns the key and has to free it.
EVP_PKEY* NewKey()
{
    EVP_PKEY* key = EVP_EC_gen("P-256");
    if (!key) {
        throw std::runtime_error("test key generation failed");
    }
    return key;
}

void AddExtension(X509* cert, X509* issuer, int nid, const char* value)
{
    X509V3_CTX context;
    X509V3_set_ctx_nodb(&context);
    // Values such as "hash" are worked out from the certificates given here, so the subject's
    // public key has to be set beforehand.
    X509V3_set_ctx(&context, issuer, cert, nullptr, nullptr, 0);
    X509_EXTENSION* extension = X509V3_EXT_conf_nid(nullptr, &context, nid, value);
    X509_add_ext(cert, extension, -1);
    // X509_add_ext stores a copy, so this one is still ours to free.
    X509_EXTENSION_free(extension);
}

X509* NewCertificate(EVP_PKEY* key, const char* commonName, long serial)
{
    X509* cert = X509_new();
    // Versions count from zero: 2 means X.509 v3, the one that allows extensions.
    X509_set_version(cert, 2);
    ASN1_INTEGER_set(X509_get_serialNumber(cert), serial);
    // A certificate made at 12:00 is valid from 11:00 until 12:00 the next day, which leaves room
    // for clocks that differ a little.
    X509_gmtime_adj(X509_getm_notBefore(cert), -3600);
    X509_gmtime_adj(X509_getm_notAfter(cert), 24 * 3600);
    X509_set_pubkey(cert, key);
    // This name belongs to the certificate: it is changed in place and must not be freed.
    X509_NAME* name = X509_get_subject_name(cert);
    X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>(commonName), -1, -1, 0);
    return cert;
}

// Writes the certificate if there is one, otherwise the key, without a passphrase.
void WritePem(const std::filesystem::path& path, X509* cert, EVP_PKEY* key)
{
    FILE* file = std::fopen(path.c_str(), "w");
    if (!file) {
        throw std::runtime_error("cannot write " + path.string());
    }
    if (cert) {
        PEM_write_X509(file, cert);
    } else {
        PEM_write_PrivateKey(file, key, nullptr, nullptr, 0, nullptr, nullptr);
    }
    std::fclose(file);
}

} // namespace

TestCertificates TestCertificates::Make(const std::filesystem::path& folder)
{
    std::filesystem::create_directories(folder);
    EVP_PKEY* caKey = NewKey();
    X509* ca = NewCertificate(caKey, "Brimholt Test CA", 1);
    // Issuer and subject are the same, which makes this the self-signed root.
    X509_set_issuer_name(ca, X509_get_subject_name(ca));
    AddExtension(ca, ca, NID_basic_constraints, "critical,CA:TRUE");
    AddExtension(ca, ca, NID_key_usage, "critical,keyCertSign,cRLSign");
    AddExtension(ca, ca, NID_subject_key_identifier, "hash");
    // Signing comes last because the signature covers the names and extensions; a later change
    // would invalidate it.
    X509_sign(ca, caKey, EVP_sha256());

    EVP_PKEY* serverKey = NewKey();
    X509* server = NewCertificate(serverKey, "localhost", 2);
    X509_set_issuer_name(server, X509_get_subject_name(ca));
    AddExtension(server, ca, NID_basic_constraints, "critical,CA:FALSE");
    AddExtension(server, ca, NID_subject_alt_name, "DNS:localhost");
    AddExtension(server, ca, NID_ext_key_usage, "serverAuth");
    // Signed with the CA's key, so a client that trusts ca.pem accepts the server.
    X509_sign(server, caKey, EVP_sha256());

    TestCertificates result{folder / "ca.pem", folder / "server.pem", folder / "server.key"};
    WritePem(result.CaFile, ca, nullptr);
    WritePem(result.CertFile, server, nullptr);
    WritePem(result.KeyFile, nullptr, serverKey);
    X509_free(server);
    X509_free(ca);
    EVP_PKEY_free(serverKey);
    EVP_PKEY_free(caKey);
    return result;
}

} // namespace bh_test
