/*
 * Checks an Ed25519 signature with OpenSSL: the PEM key is read from memory, must be an Ed25519
 * key, and verifies the whole data in one EVP_DigestVerify call. The unique_ptr deleters free each
 * OpenSSL object on every return path.
 */
#include "FirmaDigitale.h"

#include "CartellaProgramma.h"

#include <openssl/evp.h>
#include <openssl/pem.h>

#include <memory>

namespace FirmaDigitale {
namespace {
// Ed25519 signatures are 64 bytes, so any other length is refused before OpenSSL is called.
constexpr int LunghezzaFirma = 64;
// Bounds the key text, which keeps the int cast in BIO_new_mem_buf within range.
constexpr qsizetype LunghezzaMassimaChiave = 64 * 1024;

struct LiberaBio {
    void operator()(BIO *b) const { BIO_free(b); }
};
struct LiberaChiave {
    void operator()(EVP_PKEY *k) const { EVP_PKEY_free(k); }
};
struct LiberaContesto {
    void operator()(EVP_MD_CTX *c) const { EVP_MD_CTX_free(c); }
};
} // namespace

QString FileChiaveEditore() {
    return CartellaProgramma::FileInstallato(QStringLiteral("editore.pem"));
}

bool Verifica(const QByteArray &dati, const QByteArray &firma, const QByteArray &chiavePem) {
    if (firma.size() != LunghezzaFirma || chiavePem.isEmpty() ||
        chiavePem.size() > LunghezzaMassimaChiave)
        return false;
    std::unique_ptr<BIO, LiberaBio> bio(
        BIO_new_mem_buf(chiavePem.constData(), static_cast<int>(chiavePem.size())));
    if (!bio) return false;
    std::unique_ptr<EVP_PKEY, LiberaChiave> chiave(
        PEM_read_bio_PUBKEY(bio.get(), nullptr, nullptr, nullptr));
    // Only the publisher's kind of key: another algorithm would verify something else.
    if (!chiave || EVP_PKEY_get_id(chiave.get()) != EVP_PKEY_ED25519) return false;
    std::unique_ptr<EVP_MD_CTX, LiberaContesto> contesto(EVP_MD_CTX_new());
    // Ed25519 takes no separate digest, so the digest argument is null and the data is passed
    // whole to EVP_DigestVerify.
    if (!contesto ||
        EVP_DigestVerifyInit(contesto.get(), nullptr, nullptr, nullptr, chiave.get()) != 1)
        return false;
    return EVP_DigestVerify(contesto.get(),
                            reinterpret_cast<const unsigned char *>(firma.constData()),
                            static_cast<std::size_t>(firma.size()),
                            reinterpret_cast<const unsigned char *>(dati.constData()),
                            static_cast<std::size_t>(dati.size())) == 1;
}
} // namespace FirmaDigitale
