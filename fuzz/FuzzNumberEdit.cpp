// The numeric edit's reading of its text into a number, and its key filter, for every kind.
// The first byte picks the locale's separators and the currency symbol; the rest is the
// field's text in UTF-8.
#include <QString>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <iterator>

#include "Exception.h"
#include "NumberText.h"
#include "SysUtils.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0)
        return 0;
    static const char16_t* const decimals[] = {u".", u",", u"\u066B", u""};
    static const char16_t* const thousands[] = {u",", u".", u" ", u"\u00A0", u"'", u""};
    static const char16_t* const currencies[] = {u"", u"\u00A3", u"kr.", u"$", u"1"};
    const unsigned pick = data[0];
    NumberSymbols symbols;
    symbols.decimalSeparator = QString::fromUtf16(decimals[pick % std::size(decimals)]);
    symbols.thousandSeparator = QString::fromUtf16(thousands[(pick / 4) % std::size(thousands)]);
    symbols.currencySymbol = QString::fromUtf16(currencies[(pick / 24) % std::size(currencies)]);
    const QString text = QString::fromUtf8(reinterpret_cast<const char*>(data + 1),
                                           static_cast<qsizetype>(size - 1));

    if (const auto value = ReadNumberText(text, symbols)) {
        if (std::isnan(*value))
            std::abort();
        // What the settings file would make of it.
        FloatToStrGeneral(*value, 15, ".");
        NarrowToDouble(*value);
    }

    if (text.isEmpty())
        return 0;
    const QString field = text.left(text.size() - 1);
    const QChar typed = text.back();
    const int selStart = static_cast<int>(pick % 7) - 1;
    const int selEnd = static_cast<int>(pick % 5) * 3;
    for (const TNumberEditType kind :
         {integervalue, longintvalue, floatingpointvalue, wordvalue, currencyvalue}) {
        try {
            NumberEditAccepts(kind, field, selStart, selEnd, typed, symbols);
        } catch (const EConvertError&) {
            // The integer kinds' documented answer to text they can't read.
        }
    }
    return 0;
}
