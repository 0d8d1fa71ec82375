#pragma once
// The open and save file dialog. It keeps the file name last chosen, as the original's
// dialog control does. In test mode nothing is shown: the chosen paths (or a cancel) come
// from a queue and every showing is recorded.
#include <QList>
#include <QObject>
#include <QString>

class QWidget;

class CommonDialog : public QObject {
    Q_OBJECT
  public:
    explicit CommonDialog(QObject *genitore = nullptr);

    // Filter in the original's form: description and pattern pairs separated by "|"
    // ("BRENNAR files|*.brn"); several patterns of one pair separated by ";".
    QString filtro;
    // Empty: the system's own title for the dialog.
    QString titolo;
    // The file name the dialog holds: set by every accepted showing, kept on a cancel.
    QString nomeFile;
    // Empty: a name typed without extension is used as typed.
    QString estensionePredefinita;
    QString cartellaIniziale;

    // The open dialog; the typed file need not exist. False on Cancel.
    bool MostraApri(QWidget *genitore = nullptr);
    // The save dialog; it asks before replacing an existing file. False on Cancel.
    bool MostraSalva(QWidget *genitore = nullptr);

    // "BRENNAR files|*.brn" -> "BRENNAR files (*.brn)".
    static QString FiltroQt(const QString &filtro);

    // Test mode.
    enum class Tipo { Apri, Salva };
    struct Mostrato {
        Tipo tipo;
        QString filtro;
        QString titolo;
        QString nomeFile;
    };
    static void ImpostaModoTest(bool attivo);
    static bool ModoTest();
    // The next answers, in order; without one a showing is cancelled.
    static void AccodaPercorso(const QString &percorso);
    static void AccodaAnnulla();
    static QList<Mostrato> &Mostrati();
    static void AzzeraTest();

  private:
    bool Mostra(Tipo tipo, QWidget *genitore);
};
