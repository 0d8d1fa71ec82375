#pragma once
// Never shown: it owns the grid's pop-up menu "Colonna" with "Aggiungi" and "Elimina".
#include <QWidget>

class QAction;
class QMenu;

class Form18 : public QWidget {
    Q_OBJECT
  public:
    explicit Form18(QWidget *genitore = nullptr);

    QMenu *mnufile() const { return mnufile_; }
    QAction *Aggiungi() const { return Aggiungi_; }
    QAction *Elimina() const { return Elimina_; }

  private:
    QMenu *mnufile_;
    QAction *Aggiungi_;
    QAction *Elimina_;
};
