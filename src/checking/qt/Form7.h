#pragma once
// The winning-columns window "VISUALIZZAZIONE COLONNE VINCENTI": the sorted lines of the
// last check. OK hides it and keeps the lines; its close box unloads it and drops them.
#include "checking/ColonneVincenti.h"

#include <QDialog>

class ModelloColonneVincenti;
class QListView;

class Form7 : public QDialog {
    Q_OBJECT
  public:
    explicit Form7(QWidget *genitore = nullptr);

    // List1.
    const ColonneVincenti &Lista() const;
    void ImpostaLista(ColonneVincenti lista);
    void SvuotaLista();
    QListView *List1() const { return list1_; }

  public Q_SLOTS:
    void reject() override {} // Esc does nothing

  protected:
    void closeEvent(QCloseEvent *e) override;

  private:
    ModelloColonneVincenti *modello_;
    QListView *list1_;
};
