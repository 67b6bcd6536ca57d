#include "IsRussianLocale.h"

#include <QLocale>

bool IsRussianLocale()
{
    return QLocale::system().language() == QLocale::Russian;
}
