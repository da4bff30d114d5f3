#include "HelpWindow.h"

#include <QDesktopServices>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QImage>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QScreen>
#include <QSplitter>
#include <QStringDecoder>
#include <QStyle>
#include <QTabWidget>
#include <QToolButton>
#include <QTreeWidget>
#include <QVBoxLayout>
#include <algorithm>
#include <optional>

#include "ChmArchive.h"
#include "HelpPath.h"
#include "HelpSearchPage.h"
#include "PageFilter.h"
#include "Placement.h"

namespace {

const QString Scheme = QStringLiteral("chm");
constexpr int InitiallyExpandedLevels = 3;

QUrl TopicUrl(const QString& topic) {
    const QString fragment = HelpPath::Fragment(topic);
    QUrl url;
    url.setScheme(Scheme);
    url.setPath(QLatin1Char('/') + HelpPath::Page(topic));
    if (!fragment.isEmpty())
        url.setFragment(fragment.mid(1));
    return url;
}

bool IsOutside(const QUrl& url) {
    const QString scheme = url.scheme().toLower();
    return scheme == QLatin1String("http") || scheme == QLatin1String("https") ||
           scheme == QLatin1String("mailto");
}

} // namespace

ChmBrowser::ChmBrowser(std::shared_ptr<const ChmArchive> archive, QWidget* parent)
    : QTextBrowser(parent), archive_(std::move(archive)) {
    setOpenLinks(false);
    setOpenExternalLinks(false);
}

// Every request gets an answer that is not null: a null one makes Qt read the name as a local
// file itself, and its image handler tries the raw source too. So a page, picture or style
// sheet that is not in the file is answered with nothing, and a picture with a blank one.
QVariant ChmBrowser::loadResource(int type, const QUrl& name) {
    const QUrl url = name.isRelative() ? source().resolved(name) : name;
    std::optional<QByteArray> data;
    if (url.scheme() == Scheme)
        data = archive_->Read(url.path());
    switch (type) {
    case QTextDocument::HtmlResource:
        return data ? PageText(*data) : QString(QLatin1String(""));
    case QTextDocument::ImageResource:
        return Picture(data ? *data : QByteArray());
    default:
        return data ? *data : QByteArray("");
    }
}

QString ChmBrowser::PageText(const QByteArray& page) {
    auto decoder = QStringDecoder::decoderForHtml(page);
    if (!decoder.isValid())
        decoder = QStringDecoder(QStringDecoder::Utf8);
    return PageFilter::BoundNesting(decoder.decode(page));
}

QImage ChmBrowser::Picture(const QByteArray& data) {
    QImage image = QImage::fromData(data);
    if (image.isNull()) {
        image = QImage(1, 1, QImage::Format_ARGB32);
        image.fill(Qt::transparent);
    }
    return image;
}

HelpWindow::HelpWindow(std::shared_ptr<const ChmArchive> archive, const QString& filePath)
    : archive_(std::move(archive)) {
    setObjectName(QStringLiteral("HtmlHelpWindow"));
    setProperty("helpFile", filePath);
    setAttribute(Qt::WA_DeleteOnClose);
    // The program ends when its own window closes, whatever help is still open.
    setAttribute(Qt::WA_QuitOnClose, false);
    setWindowTitle(archive_->Title().isEmpty() ? QFileInfo(filePath).completeBaseName()
                                               : archive_->Title());
    BuildWidgets();
    FillContents();
    WidenForContents();
    ConnectHistory();
    ConnectTopicView();
    ConnectContents();
    ConnectIndex();
    ConnectSearch();
}

QToolButton* HelpWindow::HistoryButton(const QString& name, const QString& text,
                                       QStyle::StandardPixmap icon) {
    auto* button = new QToolButton(this);
    button->setObjectName(name);
    button->setText(text);
    button->setIcon(style()->standardIcon(icon));
    button->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    button->setEnabled(false);
    return button;
}

void HelpWindow::BuildWidgets() {
    back_ = HistoryButton(QStringLiteral("backButton"), tr("Back"), QStyle::SP_ArrowBack);
    forward_ =
        HistoryButton(QStringLiteral("forwardButton"), tr("Forward"), QStyle::SP_ArrowForward);
    auto* toolbar = new QHBoxLayout;
    toolbar->addWidget(back_);
    toolbar->addWidget(forward_);
    toolbar->addStretch();

    tree_ = new QTreeWidget;
    tree_->setObjectName(QStringLiteral("contentsTree"));
    tree_->setHeaderHidden(true);
    // A long title (a translated one above all) scrolls sideways rather than being cut short.
    tree_->header()->setStretchLastSection(false);
    tree_->header()->setSectionResizeMode(0, QHeaderView::ResizeToContents);
    keyword_ = new QLineEdit;
    keyword_->setObjectName(QStringLiteral("indexKeyword"));
    keyword_->setPlaceholderText(tr("Type in the keyword to find"));
    keywords_ = new QListWidget;
    keywords_->setObjectName(QStringLiteral("indexList"));
    display_ = new QPushButton(tr("&Display"));
    indexPage_ = new QWidget;
    auto* indexLayout = new QVBoxLayout(indexPage_);
    indexLayout->addWidget(keyword_);
    indexLayout->addWidget(keywords_);
    indexLayout->addWidget(display_, 0, Qt::AlignRight);

    tabs_ = new QTabWidget;
    tabs_->setObjectName(QStringLiteral("navigationTabs"));
    tabs_->addTab(tree_, tr("Contents"));
    tabs_->addTab(indexPage_, tr("Index"));
    search_ = new HelpSearchPage(archive_);
    tabs_->addTab(search_, tr("Search"));

    browser_ = new ChmBrowser(archive_, this);
    browser_->setObjectName(QStringLiteral("topicView"));

    splitter_ = new QSplitter;
    splitter_->addWidget(tabs_);
    splitter_->addWidget(browser_);
    splitter_->setStretchFactor(1, 1);
    splitter_->setSizes({250, 550});

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(toolbar);
    layout->addWidget(splitter_, 1);
    resize(820, 580);
}

void HelpWindow::FillContents() {
    if (!archive_->ContentsFile().isEmpty())
        if (const auto hhc = archive_->Read(archive_->ContentsFile()))
            contents_ = ParseSitemap(*hhc);

    std::vector<QTreeWidgetItem*> parents;
    for (const SitemapEntry& entry : contents_) {
        const auto depth = static_cast<std::size_t>(std::min<int>(entry.depth, parents.size()));
        parents.resize(depth);
        auto* item =
            parents.empty() ? new QTreeWidgetItem(tree_) : new QTreeWidgetItem(parents.back());
        item->setText(0, entry.name);
        item->setData(0, Qt::UserRole, HelpPath::Normalise(entry.local));
        parents.push_back(item);
    }
    // Only the first levels start open: the view lays out expanded items recursively.
    tree_->expandToDepth(InitiallyExpandedLevels - 1);
}

// The contents pane as wide as its first titles, up to some 40 % of the window: a translated
// title is often longer than the English one. A few hundred titles are enough to tell.
void HelpWindow::WidenForContents() {
    constexpr int looked = 500;
    const QFontMetrics metrics = tree_->fontMetrics();
    int widest = 0;
    int count = 0;
    for (QTreeWidgetItemIterator it(tree_); *it && count < looked; ++it, ++count) {
        int depth = 1; // the root's decoration
        for (const QTreeWidgetItem* up = (*it)->parent(); up && depth < looked; up = up->parent())
            ++depth;
        widest = std::max(widest,
                          depth * tree_->indentation() + metrics.horizontalAdvance((*it)->text(0)));
    }
    const int titles =
        widest + 2 * tree_->frameWidth() + style()->pixelMetric(QStyle::PM_ScrollBarExtent) + 24;
    const int total = 800;
    const int pane = std::clamp(titles, 250, total * 2 / 5);
    splitter_->setSizes({pane, total - pane});
}

void HelpWindow::ConnectHistory() {
    connect(back_, &QToolButton::clicked, browser_, &QTextBrowser::backward);
    connect(forward_, &QToolButton::clicked, browser_, &QTextBrowser::forward);
    connect(browser_, &QTextBrowser::backwardAvailable, back_, &QToolButton::setEnabled);
    connect(browser_, &QTextBrowser::forwardAvailable, forward_, &QToolButton::setEnabled);
}

void HelpWindow::ConnectTopicView() {
    connect(browser_, &QTextBrowser::anchorClicked, this, &HelpWindow::LinkClicked);
    connect(browser_, &QTextBrowser::sourceChanged, this, &HelpWindow::SyncContents);
    // A search's marks belong to the page it showed.
    connect(browser_, &QTextBrowser::sourceChanged, browser_,
            [this] { HighlightWords(browser_, {}); });
}

void HelpWindow::ConnectContents() {
    connect(tree_, &QTreeWidget::itemClicked, this,
            [this](QTreeWidgetItem* item) { ShowTopic(item->data(0, Qt::UserRole).toString()); });
    connect(tree_, &QTreeWidget::itemActivated, this,
            [this](QTreeWidgetItem* item) { ShowTopic(item->data(0, Qt::UserRole).toString()); });
}

void HelpWindow::ConnectIndex() {
    // The index is read when it is first shown.
    connect(tabs_, &QTabWidget::currentChanged, this, [this] {
        if (tabs_->currentWidget() == indexPage_)
            FillIndex();
    });
    connect(keyword_, &QLineEdit::textEdited, this, &HelpWindow::MatchKeyword);
    connect(keyword_, &QLineEdit::returnPressed, this, &HelpWindow::ShowSelectedKeyword);
    connect(keywords_, &QListWidget::itemActivated, this, &HelpWindow::ShowSelectedKeyword);
    connect(display_, &QPushButton::clicked, this, &HelpWindow::ShowSelectedKeyword);
}

void HelpWindow::ConnectSearch() {
    connect(search_, &HelpSearchPage::topicChosen, this,
            [this](const QString& topic, const QStringList& words) {
                if (ShowTopic(topic))
                    HighlightWords(browser_, words);
            });
}

void HelpWindow::FitToScreen(QScreen* screen, const QPoint& centre) {
    if (!screen)
        return;
    // Placed before its first show, when the frame is unknown: allow for a title bar and
    // borders.
    const QMargins frame(8, 32, 8, 8);
    // Let the layout give way on a small screen rather than push the window off it.
    layout()->setSizeConstraint(QLayout::SetNoConstraint);
    const QRect outer = FitWithin(size(), frame, screen->availableGeometry(), centre);
    const QRect client = outer.marginsRemoved(frame);
    resize(client.size());
    move(outer.topLeft()); // a top-level window's position is its frame's
}

std::optional<QString> HelpWindow::PageTopic(const ChmArchive& archive,
                                             const std::optional<QString>& topic) {
    if (!topic)
        return std::nullopt;
    const QString page = HelpPath::Page(HelpPath::Normalise(*topic));
    // Read it first: a page that is listed but can't be read in full is not shown.
    if (page.isEmpty() || !IsPagePath(page) || !archive.Read(page))
        return std::nullopt;
    return topic;
}

bool HelpWindow::ShowTopic(const QString& topic) {
    if (!PageTopic(*archive_, topic))
        return false;
    ShowPage(topic);
    return true;
}

void HelpWindow::ShowPage(const QString& topic) {
    const QString path = HelpPath::Normalise(topic);
    const QUrl url = TopicUrl(path);
    if (browser_->source().matches(url, QUrl::RemoveFragment) && url.hasFragment())
        browser_->scrollToAnchor(url.fragment());
    else
        browser_->setSource(url, QTextDocument::HtmlResource);
}

bool HelpWindow::HasTopic() const {
    return !browser_->source().isEmpty();
}

QString HelpWindow::FirstPage() const {
    for (const SitemapEntry& entry : contents_) {
        const QString path = HelpPath::Normalise(entry.local);
        if (!path.isEmpty() && IsPagePath(HelpPath::Page(path)))
            return path;
    }
    for (const QString& name : archive_->Names())
        if (IsPagePath(name) && !name.startsWith(QLatin1Char(':')))
            return HelpPath::Normalise(name);
    return {};
}

bool HelpWindow::ShowDefaultTopic() {
    if (!archive_->DefaultTopic().isEmpty() && ShowTopic(archive_->DefaultTopic()))
        return true;
    const QString first = FirstPage();
    return !first.isEmpty() && ShowTopic(first);
}

void HelpWindow::ShowContentsTab() {
    tabs_->setCurrentIndex(0);
}

bool HelpWindow::ShowIndex(const QString& keyword) {
    FillIndex();
    tabs_->setCurrentIndex(1);
    keyword_->setText(keyword);
    MatchKeyword(keyword);
    if (keyword.isEmpty())
        return true;
    if (!keywords_->currentItem())
        return false;
    ShowSelectedKeyword();
    return true;
}

void HelpWindow::MatchKeyword(const QString& keyword) {
    const QString wanted = keyword.trimmed();
    keywords_->setCurrentItem(nullptr);
    if (wanted.isEmpty())
        return;
    // The rows are the index's entries, so the names are read without copying a row's text.
    for (std::size_t row = 0; row < index_.size(); ++row) {
        if (QStringView(index_[row].name).trimmed().startsWith(wanted, Qt::CaseInsensitive)) {
            QListWidgetItem* item = keywords_->item(static_cast<int>(row));
            keywords_->setCurrentItem(item);
            keywords_->scrollToItem(item, QAbstractItemView::PositionAtTop);
            return;
        }
    }
}

// The whole list in one insertion, rows of one height: item by item, a list of 100,000
// keywords took seconds to build.
void HelpWindow::FillIndex() {
    if (indexFilled_)
        return;
    indexFilled_ = true;
    if (!archive_->IndexFile().isEmpty())
        if (const auto hhk = archive_->Read(archive_->IndexFile()))
            index_ = ParseSitemap(*hhk);
    QStringList names;
    names.reserve(static_cast<qsizetype>(index_.size()));
    for (const SitemapEntry& entry : index_)
        names.append(QString(entry.depth * 4, QLatin1Char(' ')) + entry.name);
    keywords_->setUniformItemSizes(true);
    keywords_->addItems(names);
}

// The list's rows are the index's entries in order.
void HelpWindow::ShowSelectedKeyword() {
    const int row = keywords_->currentRow();
    if (row >= 0 && static_cast<std::size_t>(row) < index_.size())
        ShowTopic(HelpPath::Normalise(index_[static_cast<std::size_t>(row)].local));
}

void HelpWindow::LinkClicked(const QUrl& link) {
    if (IsOutside(link)) {
        QDesktopServices::openUrl(link);
        return;
    }
    const QUrl url = link.isRelative() ? browser_->source().resolved(link) : link;
    if (url.scheme() == Scheme) {
        ShowTopic(url.path() + (url.hasFragment() ? QLatin1Char('#') + url.fragment() : QString()));
        return;
    }
    // "ms-its:file.chm::/page.htm" and the like name a page of this file.
    const QString path = HelpPath::Normalise(link.toString());
    if (!path.isEmpty())
        ShowTopic(path);
}

// Marks the page's entry in the contents; where several entries lead to the page, the most
// specific one (a topic rather than the heading above it).
void HelpWindow::SyncContents(const QUrl& source) {
    const QString page = source.path().mid(1);
    const auto leadsHere = [&page](const QTreeWidgetItem* item) {
        return HelpPath::Page(item->data(0, Qt::UserRole).toString())
                   .compare(page, Qt::CaseInsensitive) == 0;
    };
    QTreeWidgetItem* current = tree_->currentItem();
    if (current && leadsHere(current) && current->childCount() == 0)
        return;
    QTreeWidgetItem* best = nullptr;
    for (QTreeWidgetItemIterator it(tree_); *it; ++it)
        if (leadsHere(*it) && (!best || best->childCount() > 0))
            best = *it;
    if (best && best != current) {
        const QSignalBlocker block(tree_);
        tree_->setCurrentItem(best);
    }
}
