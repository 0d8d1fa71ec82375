/*
 * Holds the "Colonna" menu with its "Aggiungi" and "Elimina" actions for the main window's pop-up.
 * It creates and names them but connects nothing.
 */
#include "Form18.h"

#include <QMenu>

Form18::Form18(QWidget *genitore) : QWidget(genitore, Qt::Window) {
    setObjectName(QStringLiteral("Form18"));
    mnufile_ = new QMenu(QStringLiteral("Colonna"), this);
    mnufile_->setObjectName(QStringLiteral("mnufile"));
    Aggiungi_ = mnufile_->addAction(QStringLiteral("Aggiungi"));
    Aggiungi_->setObjectName(QStringLiteral("Aggiungi"));
    Elimina_ = mnufile_->addAction(QStringLiteral("Elimina"));
    Elimina_->setObjectName(QStringLiteral("Elimina"));
}
