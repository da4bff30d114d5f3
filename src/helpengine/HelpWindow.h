#pragma once

#include <QImage>
#include <QStyle>
#include <QTextBrowser>
#include <QWidget>
#include <memory>
#include <optional>

#include "Sitemap.h"

class ChmArchive;
class HelpSearchPage;
class QLineEdit;
class QScreen;
class QListWidget;
class QPushButton;
class QTabWidget;
class QToolButton;
class QTreeWidget;
class QTreeWidgetItem;

// Shows the pages of one help file, reading them, their pictures and style sheets from the
// file itself. Nothing outside the file is loaded, and no script runs.
class ChmBrowser : public QTextBrowser {
    Q_OBJECT
public:
    ChmBrowser(std::shared_ptr<const ChmArchive> archive, QWidget* parent);
    QVariant loadResource(int type, const QUrl& name) override;

private:
    // A page decoded by its own charset and bounded in nesting.
    static QString PageText(const QByteArray& page);
    // The picture, or a blank one when the data holds none.
    static QImage Picture(const QByteArray& data);

    std::shared_ptr<const ChmArchive> archive_;
};

// The help window of one file: its contents and index beside the topic, with back and forward.
// Links to web pages and mail addresses go to the desktop, never into the window.
class QSplitter;

class HelpWindow : public QWidget {
    Q_OBJECT
public:
    HelpWindow(std::shared_ptr<const ChmArchive> archive, const QString& filePath);

    // A topic path inside the file ("gross.htm", "/sub/page.htm#part", read by
    // HelpPath::Normalise); false when the file has no such page.
    bool ShowTopic(const QString& topic);
    // A topic that PageTopic has already found in this window's file.
    void ShowPage(const QString& topic);
    // The default topic: the file's own, else the first page of its contents, else its first
    // page of any kind. False when there is none.
    bool ShowDefaultTopic();
    bool HasTopic() const;
    void ShowContentsTab();
    // The index tab, moved to the first keyword that begins with `keyword`; that keyword's
    // topic is shown. False when `keyword` is not empty and no keyword matches.
    bool ShowIndex(const QString& keyword);

    const ChmArchive& Archive() const { return *archive_; }

    // Sizes and places the window within the available area of `screen`, centred on `centre`
    // where that is on the screen; a window too large for it is made smaller. For a window not
    // yet shown, whose frame is still unknown.
    void FitToScreen(QScreen* screen, const QPoint& centre);

    // `topic` when it names a page that `archive` holds and can read in full, else nothing.
    static std::optional<QString> PageTopic(const ChmArchive& archive,
                                            const std::optional<QString>& topic);

private:
    // The constructor's steps: the widgets, the contents tree, then what each part answers.
    void BuildWidgets();
    QToolButton* HistoryButton(const QString& name, const QString& text,
                               QStyle::StandardPixmap icon);
    void FillContents();
    void WidenForContents();
    void ConnectHistory();
    void ConnectTopicView();
    void ConnectContents();
    void ConnectIndex();
    void ConnectSearch();

    void LinkClicked(const QUrl& link);
    void SyncContents(const QUrl& source);
    void ShowSelectedKeyword();
    void FillIndex();
    void MatchKeyword(const QString& keyword);
    QString FirstPage() const;

    std::shared_ptr<const ChmArchive> archive_;
    std::vector<SitemapEntry> contents_;
    std::vector<SitemapEntry> index_;
    bool indexFilled_ = false;
    QSplitter* splitter_;
    QTabWidget* tabs_;
    QTreeWidget* tree_;
    QLineEdit* keyword_;
    QListWidget* keywords_;
    QPushButton* display_;
    QWidget* indexPage_;
    HelpSearchPage* search_;
    ChmBrowser* browser_;
    QToolButton* back_;
    QToolButton* forward_;
};
