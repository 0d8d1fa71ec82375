/*
 * Reads the update settings from the INI file in the program folder, writing the defaults first
 * when the file is missing, and turns the hosts into base URLs and the time-outs into HTTP
 * options. One process-wide flag, off until the test hook sets it, lets a loopback host be reached
 * by plain http. Base and OpzioniHttp both read that flag when they are called, so it must be set
 * before them for a test to see it.
 */
#include "ImpostazioniAggiornamento.h"

#include "platform/CartellaProgramma.h"
#include "platform/FileRegolare.h"

#include <QFileInfo>
#include <QSettings>

namespace {
// A function-local static, so every settings object shares one flag and it starts false.
bool &HttpLoopback() {
    static bool consentito = false;
    return consentito;
}

const QString Gruppo = QStringLiteral("AggiornaEstrazioni");

std::string Base(const QString &host) {
    const QString h = host.trimmed();
    if (h.contains(QStringLiteral("://"))) return h.toStdString();
    const bool loopback =
        h.startsWith(QStringLiteral("127.0.0.1")) || h.startsWith(QStringLiteral("[::1]"));
    return ((HttpLoopback() && loopback) ? "http://" : "https://") + h.toStdString();
}
} // namespace

QString ImpostazioniAggiornamento::NomeFile() {
    return CartellaProgramma::File(QStringLiteral("aggiornaestrazioni.ini"));
}

ImpostazioniAggiornamento ImpostazioniAggiornamento::Leggi() {
    ImpostazioniAggiornamento i;
    // A pipe in its place would hang the settings' reader.
    QString errore;
    if (!FileRegolare::Consentito(NomeFile(), FileRegolare::MassimoImpostazioni, errore))
        throw ErroreAggiornamento(errore.toStdString() + ".");
    // Existence is checked before QSettings is built, and the defaults are written only for a file
    // that is missing at this point.
    const bool esiste = QFileInfo::exists(NomeFile());
    QSettings s(NomeFile(), QSettings::IniFormat);
    s.beginGroup(Gruppo);
    if (!esiste) {
        s.setValue(QStringLiteral("HostPagine"), i.hostPagine);
        s.setValue(QStringLiteral("HostTesto"), i.hostTesto);
        s.setValue(QStringLiteral("BannerTesto"), i.bannerTesto);
        s.setValue(QStringLiteral("PrimoAnno"), i.primoAnno);
        s.setValue(QStringLiteral("TimeoutConnessioneMs"), i.timeoutConnessioneMs);
        s.setValue(QStringLiteral("TimeoutTotaleMs"), i.timeoutTotaleMs);
        s.sync();
    }
    // A value that is missing, is not an integer or is below minimo falls back to the default. For
    // example, "0" or "abc" for PrimoAnno keeps the built-in year.
    auto intero = [&s](const QString &chiave, int predefinito, int minimo) {
        bool ok = false;
        const int v = s.value(chiave).toInt(&ok);
        return ok && v >= minimo ? v : predefinito;
    };
    // Strings are taken as they are found, and they are empty when an existing file lacks the key.
    i.hostPagine = s.value(QStringLiteral("HostPagine")).toString();
    i.hostTesto = s.value(QStringLiteral("HostTesto")).toString();
    i.bannerTesto = s.value(QStringLiteral("BannerTesto")).toString();
    i.primoAnno = intero(QStringLiteral("PrimoAnno"), i.primoAnno, 1);
    i.timeoutConnessioneMs =
        intero(QStringLiteral("TimeoutConnessioneMs"), i.timeoutConnessioneMs, 1);
    i.timeoutTotaleMs = intero(QStringLiteral("TimeoutTotaleMs"), i.timeoutTotaleMs, 1);
    return i;
}

std::string ImpostazioniAggiornamento::BasePagine() const {
    return Base(hostPagine);
}

std::string ImpostazioniAggiornamento::BaseTesto() const {
    return Base(hostTesto);
}

Http::Opzioni ImpostazioniAggiornamento::OpzioniHttp() const {
    Http::Opzioni o;
    o.timeoutConnessioneMs = timeoutConnessioneMs;
    o.timeoutTotaleMs = timeoutTotaleMs;
    o.consentiHttpLoopback = HttpLoopback();
    return o;
}

void ImpostazioniAggiornamento::ConsentiHttpLoopbackPerTest(bool consenti) {
    HttpLoopback() = consenti;
}
