/*
 * Tests the dialogs and small widgets: font sizes under an injected scale, the hint and About
 * boxes' layout and behaviour, dragging, centring, the mask over the main window, the favourites
 * list, the scrolling label and the upload mark's end signal. ScaleGuard sets the scale singleton
 * for one scope and puts the old value back, and child looks up a named child widget. Widgets are
 * built inside the guard's scope so they see the injected scale.
 */
#include <QApplication>
#include <QFontMetrics>
#include <QLabel>
#include <QListWidgetItem>
#include <QMessageBox>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <gmock/gmock.h>

#include "AboutDialog.h"
#include "AppVersion.h"
#include "FontScaleRatio.h"
#include "HintDialog.h"
#include "MaskWidget.h"
#include "NListWidget.h"
#include "Waiting.h"
#include "PUBComClass.h"
#include "RollingLable.h"
#include "UploadsucWidget.h"
#include "centerOn.h"

namespace {

// Restores the machine's scale after a test that injects its own.
class ScaleGuard {
public:
    // The current scale is saved before it is replaced, so the destructor restores it even when a
    // check fails partway.
    explicit ScaleGuard(double scale)
        : m_saved(FontScaleRatio::instance()->value())
    {
        FontScaleRatio::instance()->setValue(scale);
    }
    ~ScaleGuard() { FontScaleRatio::instance()->setValue(m_saved); }

private:
    double m_saved;
};

template <typename T>
T* child(QWidget* parent, const char* name)
{
    T* found = parent->findChild<T*>(name);
    EXPECT_NE(found, nullptr) << name;
    return found;
}

TEST(FontSizes, HintRoundsWhileAboutTruncates)
{
    struct Case {
        double scale;
        int title, hintMessage, aboutVersion;
    };
    // The hint rounds the scaled size while the About button truncates it: at 1.2 the 12-point
    // title becomes 10, and the 14-point message, 11.67, rounds to 12 but truncates to 11; at 1.5
    // both 14-point sizes give 9.
    for (const Case& c : {Case{1.2, 10, 12, 11}, Case{1.0, 12, 14, 14}, Case{1.5, 8, 9, 9}}) {
        SCOPED_TRACE(c.scale);
        ScaleGuard scale(c.scale);
        HintDialog hint;
        AboutDialog about;
        EXPECT_EQ(child<QLabel>(&hint, "titleLabel")->font().pointSize(), c.title);
        EXPECT_EQ(child<QLabel>(&hint, "textLabel")->font().pointSize(), c.hintMessage);
        EXPECT_EQ(child<QPushButton>(&hint, "okButton")->font().pointSize(), c.hintMessage);
        // The About labels' style sheets fix their pixel sizes; the button shows the truncated size.
        EXPECT_EQ(child<QPushButton>(&about, "okButton")->font().pointSize(), c.aboutVersion);
    }
}

TEST(HintDialog, BuildsTheBoxWithOnlyOk)
{
    HintDialog hint;
    EXPECT_EQ(hint.objectName(), "HintDialog");
    EXPECT_EQ(hint.size(), QSize(507, 154));
    EXPECT_EQ(hint.minimumHeight(), 140);
    EXPECT_TRUE(hint.windowFlags().testFlag(Qt::FramelessWindowHint));
    EXPECT_TRUE(hint.windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    EXPECT_EQ(hint.windowType(), Qt::Tool);
    EXPECT_TRUE(child<QPushButton>(&hint, "cancelButton")->isHidden());
    EXPECT_EQ(child<QPushButton>(&hint, "okButton")->text(), "OK");
    EXPECT_EQ(child<QLabel>(&hint, "titleLabel")->text(), "Corvane assistant");
    EXPECT_EQ(child<QPushButton>(&hint, "okButton")->size(), QSize(80, 30));
}

TEST(HintDialog, KindChoosesPictureAndTitleAndTextSetsWidth)
{
    struct Case {
        int kind;
        const char* picture;
        const char* title;
    };
    const QString text = "Network connecting,Please wait a minute.";
    // Kind 0 gives the info picture and title "Prompt", 1 the question picture and no title, 2 the
    // warning picture and "Error"; any other kind, negative or large, gives the warning picture
    // and the default title.
    for (const Case& c : {Case{0, "info.png", "Prompt"}, Case{1, "question.png", ""}, Case{2, "warning.png", "Error"},
                          Case{-1, "warning.png", "Corvane assistant"}, Case{-2, "warning.png", "Corvane assistant"},
                          Case{7, "warning.png", "Corvane assistant"}}) {
        SCOPED_TRACE(c.kind);
        ScaleGuard scale(1.0);
        HintDialog hint;
        hint.setHint(text, c.kind);
        EXPECT_THAT(child<QLabel>(&hint, "iconLabel")->styleSheet().toStdString(), testing::HasSubstr(c.picture));
        EXPECT_EQ(hint.windowTitle(), c.title);
        EXPECT_EQ(child<QLabel>(&hint, "textLabel")->text(), " " + text);
        // The width is the text measured at 16 points plus 100, whatever the label's own font
        // size, and the height stays at 154; the label shows the text after one space.
        QFont measure = child<QLabel>(&hint, "textLabel")->font();
        measure.setPointSize(16);
        EXPECT_EQ(hint.width(), QFontMetrics(measure).horizontalAdvance(text) + 100);
        EXPECT_EQ(hint.height(), 154);
    }
}

TEST(HintDialog, EveryButtonCloses)
{
    for (const char* name : {"okButton", "closeButton", "cancelButton"}) {
        SCOPED_TRACE(name);
        HintDialog hint;
        hint.show();
        ASSERT_TRUE(hint.isVisible());
        // invokeMethod from the same thread calls click directly, so the dialog is already hidden
        // on the next line.
        QMetaObject::invokeMethod(child<QPushButton>(&hint, name), "click");
        EXPECT_FALSE(hint.isVisible());
    }
}

TEST(AboutDialog, ShowsVersionWithoutItsSuffix)
{
    const QByteArray saved = appVersion();
    // The About box reads the version while it is being built, so the saved one can be restored
    // before the checks; the label drops the "-D" suffix.
    setAppVersion(versionFromBuildDate("Jul  7 2022"));
    AboutDialog about;
    setAppVersion(saved);
    EXPECT_EQ(about.objectName(), "AboutDialog");
    EXPECT_EQ(about.size(), QSize(400, 230));
    EXPECT_EQ(about.minimumSize(), QSize(400, 200));
    EXPECT_EQ(child<QLabel>(&about, "versionLabel")->text(), "Version 2.22.07.07");
    EXPECT_EQ(child<QLabel>(&about, "titleLabel")->text(), "Corvane Assistant");
    EXPECT_EQ(child<QWidget>(&about, "widget_2")->size(), QSize(130, 130));
    EXPECT_EQ(child<QPushButton>(&about, "okButton")->size(), QSize(180, 30));
    EXPECT_EQ(child<QPushButton>(&about, "closeButton")->size(), QSize(40, 40));
    EXPECT_TRUE(about.testAttribute(Qt::WA_TranslucentBackground));
}

TEST(Dialogs, DragMovesByTheOffsetTakenAtPress)
{
    HintDialog hint;
    hint.move(100, 100);
    hint.show();
    // The press at (10, 10) inside a window at (100, 100) records that offset; moving to global
    // (140, 130) puts the window at (140 - 10, 130 - 10), that is (130, 120).
    QMouseEvent press(QEvent::MouseButtonPress, QPointF(10, 10), QPointF(110, 110), Qt::LeftButton, Qt::LeftButton,
                      Qt::NoModifier);
    QApplication::sendEvent(&hint, &press);
    QMouseEvent move(QEvent::MouseMove, QPointF(40, 30), QPointF(140, 130), Qt::NoButton, Qt::LeftButton,
                     Qt::NoModifier);
    QApplication::sendEvent(&hint, &move);
    EXPECT_EQ(hint.pos(), QPoint(130, 120));
}

TEST(CenterOn, PutsCentreOnCentreWithIntegerHalves)
{
    struct Case {
        QRect over;
        QSize size;
        QPoint expected;
    };
    // Each half uses integer division: a 735 by 840 area has its centre 367 and 420 in, less 75
    // for half of a 150-wide widget; a widget larger than the area ends up to its left and above
    // it.
    for (const Case& c : {Case{{100, 50, 735, 840}, {150, 150}, {100 + 367 - 75, 50 + 420 - 75}},
                          Case{{0, 0, 101, 101}, {51, 31}, {50 - 25, 50 - 15}},
                          Case{{10, 10, 100, 100}, {300, 200}, {10 + 50 - 150, 10 + 50 - 100}}}) {
        QWidget over;
        over.setGeometry(c.over);
        QWidget widget;
        widget.resize(c.size);
        centerOn(&widget, &over);
        EXPECT_EQ(widget.pos(), c.expected);
        EXPECT_EQ(widget.size(), c.size);
    }
}

TEST(MaskWidget, CoversTheMainWindowWhileANamedDialogIsVisible)
{
    QWidget mainWindow;
    mainWindow.setGeometry(120, 80, 735, 840);
    mainWindow.show();
    MaskWidget* mask = MaskWidget::instance();
    mask->setMainWidget(&mainWindow);
    mask->setDialogNames({"UploadWidget"});
    EXPECT_NEAR(mask->windowOpacity(), 0.3, 0.01);
    EXPECT_EQ(mask->windowModality(), Qt::ApplicationModal);

    // Name matching is case-sensitive, so a differently cased name leaves the mask hidden.
    QWidget other;
    other.setObjectName("uploadwidget");
    other.show();
    EXPECT_FALSE(mask->isVisible());

    QWidget upload;
    upload.setObjectName("UploadWidget");
    upload.show();
    EXPECT_TRUE(mask->isVisible());
    // Shown, the mask takes the main window's geometry; hiding the named dialog hides the mask
    // again.
    EXPECT_EQ(mask->geometry(), mainWindow.geometry());
    upload.hide();
    EXPECT_FALSE(mask->isVisible());
    // Clears the singleton's pointer before the stack window is destroyed.
    mask->setMainWidget(nullptr);
}

TEST(NListWidget, DoubleClickOpensTheToolTipPath)
{
    NListWidget list;
    QStringList opened;
    list.setOpener([&](const QString& path) {
        opened << path;
        return true;
    });
    auto* item = new QListWidgetItem("Editor", &list);
    item->setToolTip("/opt/tools/editor.desktop");
    QSignalSpy finished(&list, &NListWidget::openingFinished);
    emit list.itemDoubleClicked(item);
    // A null item opens nothing: the opened list ends up holding the tooltip path alone.
    list.itemDoubleClickedSlot(nullptr);
    ASSERT_TRUE(corvane::test::waitFor([&] { return finished.count() == 1; }));
    EXPECT_EQ(opened, QStringList{"/opt/tools/editor.desktop"});
    EXPECT_EQ(list.viewMode(), QListView::IconMode);
    EXPECT_FALSE(list.acceptDrops());
    EXPECT_EQ(list.dragDropMode(), QAbstractItemView::DragOnly);
    EXPECT_EQ(list.spacing(), 25);
}

TEST(NListWidget, AFavouriteWhoseFileIsGoneShowsTheFailureBox)
{
    QTemporaryDir dir;
    const QString path = dir.path() + "/gone.sh";
    NListWidget list;
    auto* item = new QListWidgetItem("gone", &list);
    item->setToolTip(path);

    QString title, text;
    // No opener is set, so the list's own opener tries a file that was never created. Every 20 ms
    // the timer looks for an active modal message box, records its title and text and accepts it,
    // so the opening can finish.
    QTimer closer;
    QObject::connect(&closer, &QTimer::timeout, [&] {
        if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
            title = box->windowTitle();
            text = box->text();
            box->accept();
        }
    });
    closer.start(20);
    QSignalSpy finished(&list, &NListWidget::openingFinished);
    list.itemDoubleClickedSlot(item);
    ASSERT_TRUE(corvane::test::waitFor([&] { return finished.count() == 1; }));
    EXPECT_EQ(title, QString::fromUtf8("执行程序"));
    EXPECT_EQ(text, QString::fromUtf8("程序运行失败"));
}

TEST(RollingLable, ScrollsOnlyWhenTheTextDoesNotFit)
{
    RollingLable label;
    label.resize(2000, 40);
    // At 2000 pixels the text fits, so nothing scrolls and the offset is still 0 after 60 ms.
    label.setText("  Drag the shortcut here to add favorite.");
    label.show();
    EXPECT_FALSE(label.isScrolling());
    QTest::qWait(60);
    EXPECT_EQ(label.offset(), 0);

    // At 40 pixels scrolling starts from offset 0 and must pass 2 within 5 seconds; widening again
    // stops it and resets the offset.
    label.resize(40, 40);
    EXPECT_TRUE(label.isScrolling());
    EXPECT_EQ(label.offset(), 0);
    QTRY_VERIFY_WITH_TIMEOUT(label.offset() > 2, 5000);

    label.resize(2000, 40);
    EXPECT_FALSE(label.isScrolling());
    EXPECT_EQ(label.offset(), 0);
}

TEST(UploadsucWidget, EndSignalComesExactlyOnceAfterTheLastTick)
{
    // The spy is attached to the shared object before the mark exists, so an early emission is not
    // missed.
    QSignalSpy ends(&g_pubCom, &PUBComClass::signalcloseUpload);
    UploadsucWidget mark;
    EXPECT_EQ(mark.size(), QSize(100, 65));
    ASSERT_TRUE(ends.wait(10000));
    // The signal comes once the counter reaches 61; calling updateWidget again afterwards must not
    // send it a second time.
    EXPECT_EQ(mark.counter(), 61);
    mark.updateWidget();
    QCoreApplication::processEvents();
    EXPECT_EQ(ends.count(), 1);
}

} // namespace
