/*
 * Formats and parses day-first dates; parsing trims blanks and lets QDate reject impossible days
 * such as 31/02/2024.
 */
#include "TestoData.h"

#include <QRegularExpression>

QString TestoDataBreve(const QDate &d) {
    return d.toString(QStringLiteral("dd/MM/yyyy"));
}

QDate LeggiDataGiornoPrima(const QString &testo) {
    // The backreference forces one separator for both places, so "1/2-2024" is refused.
    static const QRegularExpression re(
        QStringLiteral("^(\\d{1,2})([/.-])(\\d{1,2})\\2(\\d{2}|\\d{4})$"));
    const QRegularExpressionMatch m = re.match(testo.trimmed());
    if (!m.hasMatch()) return QDate();
    int anno = m.captured(4).toInt();
    if (m.captured(4).size() == 2) anno += anno < 30 ? 2000 : 1900;
    return QDate(anno, m.captured(3).toInt(), m.captured(1).toInt());
}
