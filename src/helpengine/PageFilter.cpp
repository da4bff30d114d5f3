/*
 * Rewrites a page as balanced markup whose elements and tables nest no deeper than MaxElementDepth
 * and MaxTableDepth. Bounder reads the page once from front to back, copying text as it stands and
 * parsing each tag into a Tag, which Open or Close then acts on. Both work on one stack of the
 * elements written but not yet ended: Push writes a start tag and stacks it, Pop writes the end
 * tag and unstacks it. Output and stack therefore stay in step, and whatever the page leaves open
 * is ended last.
 */
#include "PageFilter.h"

#include <QStringList>
#include <algorithm>
#include <initializer_list>
#include <vector>

#include "Ascii.h"

namespace PageFilter {
namespace {

// The comparison is case-sensitive, which works because tag names are lowered before they get
// here.
bool OneOf(const QString& name, std::initializer_list<const char*> names) {
    return std::any_of(names.begin(), names.end(),
                       [&name](const char* n) { return name == QLatin1String(n); });
}

// Elements that never hold content; always written self-closed.
bool IsVoid(const QString& name) {
    return OneOf(name, {"area", "base", "basefont", "br", "col", "embed", "frame", "hr", "img",
                        "input", "isindex", "link", "meta", "param", "source", "track", "wbr"});
}

bool IsNameStart(QChar c) {
    return ascii::IsLetter(c.unicode());
}

// The extra characters keep names such as "http-equiv" and "o:p" in one piece.
bool IsNameChar(QChar c) {
    return IsNameStart(c) || ascii::IsDigit(c.unicode()) || c == QLatin1Char('-') ||
           c == QLatin1Char('_') || c == QLatin1Char(':') || c == QLatin1Char('.');
}

struct Tag {
    QString name;       // lower case
    QString attributes; // written out again: ` key="value"` each
    bool closing = false;
    bool selfClosed = false;
};

class Bounder {
public:
    explicit Bounder(const QString& html) : in_(html) {}

    QString Run() {
        // The extra eighth leaves room for added end tags and quotes; it is only a guess, and the
        // string still grows when needed.
        out_.reserve(in_.size() + in_.size() / 8);
        while (pos_ < in_.size()) {
            const qsizetype next = in_.indexOf(QLatin1Char('<'), pos_);
            const qsizetype end = next < 0 ? in_.size() : next;
            out_ += QStringView(in_).mid(pos_, end - pos_);
            pos_ = end;
            if (pos_ < in_.size())
                ReadTag();
        }
        // Ends what the page never closed, innermost first.
        while (!open_.empty())
            Pop();
        return out_;
    }

private:
    void SkipSpace() {
        while (pos_ < in_.size() && in_.at(pos_).isSpace())
            ++pos_;
    }

    bool At(char c) const { return pos_ < in_.size() && in_.at(pos_) == QLatin1Char(c); }

    QString Name() {
        const qsizetype start = pos_;
        while (pos_ < in_.size() && IsNameChar(in_.at(pos_)))
            ++pos_;
        return in_.mid(start, pos_ - start).toLower();
    }

    // A quoted or bare attribute word, without its quotes.
    QString Word() {
        // A quoted word runs to the same kind of quote, so '>' and spaces may stand inside it.
        // Without a closing quote it takes the rest of the page.
        if (At('"') || At('\'')) {
            const QChar quote = in_.at(pos_++);
            const qsizetype end = in_.indexOf(quote, pos_);
            const qsizetype stop = end < 0 ? in_.size() : end;
            QString word = in_.mid(pos_, stop - pos_);
            pos_ = end < 0 ? stop : stop + 1;
            return word;
        }
        const qsizetype start = pos_;
        while (pos_ < in_.size()) {
            const QChar c = in_.at(pos_);
            // A '/' ends a bare word only directly before '>', so src=a/b.png/> yields "a/b.png"
            // and the tag still counts as self-closed.
            if (c == QLatin1Char('>') || c == QLatin1Char('<') || c == QLatin1Char('=') ||
                c.isSpace() ||
                (c == QLatin1Char('/') && pos_ + 1 < in_.size() &&
                 in_.at(pos_ + 1) == QLatin1Char('>')))
                break;
            ++pos_;
        }
        return in_.mid(start, pos_ - start);
    }

    void SkipPast(QLatin1String end) {
        // Without the end mark the rest of the page is skipped.
        const qsizetype found = in_.indexOf(end, pos_);
        pos_ = found < 0 ? in_.size() : found + end.size();
    }

    void ReadTag() {
        const qsizetype lessThan = pos_++;
        if (At('!')) { // comments and declarations show nothing
            ++pos_;
            // Comments need their own end mark, since a '>' inside one does not end it.
            if (in_.mid(pos_, 2) == QLatin1String("--"))
                SkipPast(QLatin1String("-->"));
            else
                SkipPast(QLatin1String(">"));
            return;
        }
        Tag tag;
        tag.closing = At('/');
        if (tag.closing)
            ++pos_;
        if (pos_ >= in_.size() || !IsNameStart(in_.at(pos_))) {
            if (tag.closing) { // "</ >" and the like close nothing
                SkipPast(QLatin1String(">"));
                return;
            }
            // A '<' that starts no tag is text: "1 < 2" is written as "1 &lt; 2", and reading goes
            // on right behind the sign.
            out_ += QLatin1String("&lt;");
            pos_ = lessThan + 1;
            return;
        }
        tag.name = Name();
        if (!tag.closing)
            ReadAttributes(&tag);
        // The rest up to '>' is not part of any attribute; a '/' there closes the tag.
        while (pos_ < in_.size() && in_.at(pos_) != QLatin1Char('>')) {
            if (in_.at(pos_) == QLatin1Char('/'))
                tag.selfClosed = true;
            ++pos_;
        }
        // Steps over the '>'. In a tag cut off by the end of the page this leaves pos_ one past
        // the size, so loops must test with '<' and not '!='.
        ++pos_;
        if (tag.closing)
            Close(tag.name);
        else
            Open(tag);
    }

    void ReadAttributes(Tag* tag) {
        while (pos_ < in_.size()) {
            SkipSpace();
            if (At('>') || At('/'))
                return;
            const QString key = Word().toLower();
            if (key.isEmpty())
                return;
            SkipSpace();
            QString value;
            bool hasValue = false;
            if (At('=')) {
                ++pos_;
                SkipSpace();
                value = Word();
                hasValue = true;
            }
            // Checked only after the value has been read, so a bad name is dropped together with
            // its value: <a 1x=y href=z> keeps just href="z".
            if (!IsNameStart(key.at(0)) ||
                !std::all_of(key.begin(), key.end(), [](QChar c) { return IsNameChar(c); }))
                continue;
            tag->attributes += QLatin1Char(' ') + key;
            if (hasValue) {
                // Values are written in double quotes whatever the page used, so a double quote
                // inside a single-quoted value has to be escaped.
                value.replace(QLatin1Char('"'), QLatin1String("&quot;"));
                tag->attributes += QLatin1String("=\"") + value + QLatin1Char('"');
            }
        }
    }

    // Index of the innermost open element named one of `names`, searching no further out than
    // the innermost element named one of `stops`; -1 when there is none.
    int Innermost(std::initializer_list<const char*> names,
                  std::initializer_list<const char*> stops = {}) const {
        for (int i = static_cast<int>(open_.size()) - 1; i >= 0; --i) {
            if (OneOf(open_[i], names))
                return i;
            if (OneOf(open_[i], stops))
                return -1;
        }
        return -1;
    }

    // Ends elements until `index` of them remain. PopTo(i) therefore ends element i too, while
    // PopTo(i + 1) keeps it open and ends what is inside it.
    void PopTo(int index) {
        while (static_cast<int>(open_.size()) > index)
            Pop();
    }

    void Pop() {
        if (open_.back() == QLatin1String("table"))
            --tables_;
        out_ += QLatin1String("</") + open_.back() + QLatin1Char('>');
        open_.pop_back();
    }

    // Table parts go only where a table has room for them: a cell in a row, a row in a table
    // or one of its sections. False when there is no such place and the tag is left out.
    bool PlaceTablePart(const QString& name) {
        if (OneOf(name, {"td", "th"})) {
            // Stopping at the nearest table keeps a cell of an inner table from landing in a row
            // of the outer one.
            const int row = Innermost({"tr"}, {"table"});
            if (row >= 0) {
                PopTo(row + 1);
                return true;
            }
            // A cell without a row gets one: <table><td>a<td>b</table> becomes
            // <table><tr><td>a</td><td>b</td></tr></table>. The second cell finds that row and
            // only ends the first cell.
            if (!PlaceTablePart(QStringLiteral("tr")) || !Push(QStringLiteral("tr"), {}))
                return false;
            return true;
        }
        if (name == QLatin1String("tr")) {
            const int section = Innermost({"table", "thead", "tbody", "tfoot"});
            if (section < 0)
                return false;
            PopTo(section + 1);
            return true;
        }
        const int table = Innermost({"table"});
        if (table < 0)
            return false;
        PopTo(table + 1);
        return true;
    }

    // Both limits are tested before anything is written or counted, so false leaves output and
    // stack untouched. The caller drops just the tag; the text after it is still copied.
    bool Push(const QString& name, const QString& attributes) {
        if (static_cast<int>(open_.size()) >= MaxElementDepth)
            return false;
        if (name == QLatin1String("table")) {
            if (tables_ >= MaxTableDepth)
                return false;
            ++tables_;
        }
        out_ += QLatin1Char('<') + name + attributes + QLatin1Char('>');
        open_.push_back(name);
        return true;
    }

    // Paragraphs, list items and the like end where the next of their kind begins, so that a
    // long list written without end tags stays flat.
    void CloseSiblingOf(const QString& name) {
        int sibling = -1;
        // The list elements are stops, so an item of a nested list does not end the outer item
        // that holds it. <ul><li>a<li>b</ul> becomes <ul><li>a</li><li>b</li></ul>. A paragraph is
        // ended only when it is the innermost open element.
        if (name == QLatin1String("li"))
            sibling = Innermost({"li"}, {"ul", "ol", "menu", "dir"});
        else if (OneOf(name, {"dt", "dd"}))
            sibling = Innermost({"dt", "dd"}, {"dl"});
        else if (name == QLatin1String("option"))
            sibling = Innermost({"option"}, {"select"});
        else if (name == QLatin1String("p") && !open_.empty() && open_.back() == name)
            sibling = static_cast<int>(open_.size()) - 1;
        if (sibling >= 0)
            PopTo(sibling);
    }

    void Open(const Tag& tag) {
        const bool tablePart =
            OneOf(tag.name, {"tr", "td", "th", "thead", "tbody", "tfoot", "caption", "colgroup"});
        if (droppedTables_ > 0 && (tablePart || tag.name == QLatin1String("col"))) {
            // Within a table left out: cells stay apart, rows start new lines.
            out_ += tag.name == QLatin1String("tr") ? QStringLiteral("<br/>") : QStringLiteral(" ");
            return;
        }
        // Void elements are written without going on the stack, so they use up no depth and a
        // stray </br> finds nothing to close.
        if (IsVoid(tag.name)) {
            if (tag.name != QLatin1String("col") || Innermost({"table"}) >= 0)
                out_ += QLatin1Char('<') + tag.name + tag.attributes + QLatin1String("/>");
            return;
        }
        CloseSiblingOf(tag.name);
        if (tablePart && !PlaceTablePart(tag.name))
            return;
        if (!Push(tag.name, tag.attributes)) {
            // Counted so that the matching </table> is swallowed by Close and does not end an
            // outer table. A self-closed table has no end tag to wait for.
            if (tag.name == QLatin1String("table") && !tag.selfClosed)
                ++droppedTables_;
            return;
        }
        // <a name="x"/> is written as <a name="x"></a>, so the text after it stays outside.
        if (tag.selfClosed)
            Pop();
    }

    void Close(const QString& name) {
        if (name == QLatin1String("table") && droppedTables_ > 0) {
            --droppedTables_;
            return;
        }
        // Ends the nearest element of that name and all inside it: <b><i>x</b> becomes
        // <b><i>x</i></b>. The page's own </i> after that matches nothing and is ignored.
        for (int i = static_cast<int>(open_.size()) - 1; i >= 0; --i) {
            if (open_[i] == name) {
                PopTo(i);
                return;
            }
        }
    }

    // A reference, so the page's string must outlive the Bounder.
    const QString& in_;
    qsizetype pos_ = 0;
    QString out_;
    // Names of the elements written but not yet ended, outermost first.
    std::vector<QString> open_;
    // How many entries of open_ are tables; Push and Pop keep it in step.
    int tables_ = 0;
    // Tables left out whose end tags have not been read yet.
    int droppedTables_ = 0;
};

} // namespace

QString BoundNesting(const QString& html) {
    return Bounder(html).Run();
}

} // namespace PageFilter
