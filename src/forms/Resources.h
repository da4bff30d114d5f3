#pragma once

#include <utility>

class QFont;
class QIcon;
class QStyle;

// The pictures compiled into the program (resources/varnaby.qrc).
namespace ResourceNames {

// The splash window's picture, 184 x 266.
inline constexpr char SplashPicture[] = ":/images/splash.jpg";
// 16 x 16 button glyphs.
inline constexpr char CalculateGlyph[] = ":/images/calculate.png";
inline constexpr char CopyGlyph[] = ":/images/copy.png";
inline constexpr char AboutGlyph[] = ":/images/about.png";
// Two 18 x 18 glyphs side by side: normal, then disabled.
inline constexpr char HelpGlyphs[] = ":/images/help.png";
// The program's icon in the sizes a window's title and task switcher show, 16 to 64 pixels:
// every size given goes to the window system, where a 256-pixel one cost a tenth of the start.
inline constexpr std::pair<const char*, int> ProgramIcons[] = {
    {":/images/icons/varnaby-16.png", 16},
    {":/images/icons/varnaby-32.png", 32},
    {":/images/icons/varnaby-48.png", 48},
    {":/images/icons/varnaby-64.png", 64},
};

} // namespace ResourceNames

// Registers the pictures, and the fonts that stand in for the classic "MS Sans Serif" of the
// form descriptions where it is missing: the Arial-sized ones first, as that is the closest
// in width, so that texts fit the places laid out for it. The pictures live in a static
// library, whose resources the linker would otherwise drop; every window calls this before
// building its form. Safe to call again.
void InitResources();

// The window font of the forms: an 8-point sans serif at 96 dots per inch (11 pixels), in the
// first of the faces InitResources puts in for "MS Sans Serif" that is installed, so the
// captions fit the controls they were sized for.
QFont FormFont();

// The Help button's glyph, normal and disabled.
QIcon HelpButtonGlyph();
// The style's cancel glyph, for the Close button.
QIcon CloseButtonGlyph(const QStyle& style);
