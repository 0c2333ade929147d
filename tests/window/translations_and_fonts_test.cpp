// SPDX-License-Identifier: MIT
// The window's language on the offscreen platform: the toolkit's own texts in
// Chinese and fonts that have the Chinese glyphs.

#include <QAction>
#include <QFontInfo>
#include <QLineEdit>
#include <QMenu>
#include <QtTest>
#include <algorithm>
#include <memory>

#include "app/toolkit_translations.h"
#include "window_fixture.h"

namespace kurvix::testing {

// Checks the language of the window: the translations go in once for the whole run, then each test
// opens the window and closes it afterwards. One test reads the texts of a field's context menu;
// the other asks which fonts were resolved and whether the captions' characters are in them.
class TranslationsAndFontsTest : public WindowFixture {
    Q_OBJECT

private slots:
    // Qt looks these texts up when it builds the menu, so the translations must be installed
    // first.
    void initTestCase() { QVERIFY(installToolkitTranslations()); }
    void init() { openWindow(); }
    void cleanup() { closeWindow(); }

    // The toolkit's own menus speak Chinese; the program's boxes keep their
    // own "OK" (checked with the boxes).
    void fieldMenuIsInChinese()
    {
        // createStandardContextMenu hands ownership to the caller.
        const std::unique_ptr<QMenu> menu(control<QLineEdit>(ControlId::Edit1)->createStandardContextMenu());
        QStringList texts;
        for (const QAction* action : menu->actions())
            if (!action->isSeparator())
                texts << action->text();
        QCOMPARE(texts.size(), 7);
        for (const QString& text : texts) {
            // One Han character is enough, since a text may also carry a Latin mnemonic or
            // shortcut.
            const bool chinese = std::any_of(text.begin(), text.end(), [](QChar c) { return c.script() == QChar::Script_Han; });
            QVERIFY2(chinese, qPrintable(text));
        }
    }

    void fontsHaveTheChineseGlyphs()
    {
        // QFontInfo reports the font matched, where QFont would only repeat the request.
        QCOMPARE(QFontInfo(form_->font()).pixelSize(), 11);
        QCOMPARE(QFontInfo(form_->font()).family(), QStringLiteral("WenQuanYi Micro Hei"));
        for (ControlId large : {ControlId::Label1, ControlId::Label3, ControlId::Label6})
            QCOMPARE(QFontInfo(control(large)->font()).pixelSize(), 16);
        QCOMPARE(QFontInfo(control(ControlId::Label2)->font()).pixelSize(), 11);
        const QMenu* plotMenu = form_->findChild<QMenu*>(QStringLiteral("N2"));
        QCOMPARE(QFontInfo(plotMenu->font()).family(), QStringLiteral("WenQuanYi Micro Hei"));
        const QFontMetrics metrics(form_->font());
        // Whole code points are tested, so a surrogate pair counts as one character.
        for (const MenuEntry& entry : kMainMenu)
            for (const char32_t character : QString::fromUtf8(entry.caption.data(), entry.caption.size()).toUcs4())
                QVERIFY2(metrics.inFontUcs4(character), entry.name.data());
    }
};

}  // namespace kurvix::testing

QTEST_MAIN(kurvix::testing::TranslationsAndFontsTest)
#include "translations_and_fonts_test.moc"
