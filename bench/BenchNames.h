// The names of the benchmarks' generated books: accented and plain, many shared between quotes,
// as a real book's artistes, clients and venues are.
#pragma once

#include <QStringList>

#include "QuoteSamples.h"

inline const QStringList FirstNames{
    S(u"Zoë"), S(u"Zoe"),      S(u"Émile"), S(u"Anna"),   S(u"Björn"), S(u"Chloé"), S(u"David"),
    S(u"Eve"), S(u"François"), S(u"Gus"),   S(u"Hélène"), S(u"Ian"),   S(u"José"),  S(u"Kai"),
    S(u"Léa"), S(u"Mia"),      S(u"Noël"),  S(u"Otto"),   S(u"Pía"),   S(u"Rui")};
inline const QStringList Surnames{S(u"Adams"),   S(u"Brown"),   S(u"Černý"),    S(u"Dubois"),
                                  S(u"Evans"),   S(u"Fischer"), S(u"García"),   S(u"Hughes"),
                                  S(u"Ivanova"), S(u"Jones"),   S(u"Kowalski"), S(u"López"),
                                  S(u"Müller"),  S(u"Nowak"),   S(u"O'Brien"),  S(u"Petit"),
                                  S(u"Quinn"),   S(u"Rossi"),   S(u"Smith"),    S(u"Taylor")};
