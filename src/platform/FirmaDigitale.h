#pragma once
// Ed25519 detached signatures (OpenSSL 3): how a downloaded program file proves it comes from
// the publisher. The publisher's public key is installed with the program, never in the
// writable program folder, so neither a download nor the user's own processes can change it.
#include <QByteArray>
#include <QString>

namespace FirmaDigitale {
// The publisher's public key (PEM), a file shipped beside the executable.
QString FileChiaveEditore();

// True only when `firma` (64 raw bytes) is a valid Ed25519 signature of `dati` under the
// PEM public key `chiavePem`. Anything else (no key, another kind of key, a bad or
// truncated signature) is false: verification fails closed.
bool Verifica(const QByteArray &dati, const QByteArray &firma, const QByteArray &chiavePem);
} // namespace FirmaDigitale
