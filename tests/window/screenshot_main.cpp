// SPDX-License-Identifier: MIT
// kurvix-screenshot OUTPUT.png: the window with the axes and three curves and
// the 作图 menu open, as the README shows it. Made under Xvfb like the
// end-to-end test, through the menu and the panel.

#include <QCoreApplication>
#include <QTextStream>

#include "desktop_session.h"

namespace {

using kurvix::testing::DesktopSession;

struct Curve {
    const char* kindItem;
    std::initializer_list<std::pair<QPoint, const char*>> fields;
};

bool plot(DesktopSession& session, const Curve& curve)
{
    if (!session.chooseMenuItem(curve.kindItem))
        return false;
    for (const auto& [field, text] : curve.fields)
        session.typeIntoField(field, QString::fromLatin1(text));
    session.clickClient(kurvix::testing::kOkButton);
    return true;
}

}  // namespace

int main(int argc, char* argv[])
{
    QCoreApplication application(argc, argv);
    QTextStream errors(stderr);
    if (argc != 2) {
        errors << "usage: kurvix-screenshot OUTPUT.png\n";
        return 2;
    }
    using namespace kurvix::testing;
    DesktopSession session;
    if (!session.failure().isEmpty() || !session.launch(QStringLiteral(KURVIX_BINARY))) {
        errors << session.failure() << '\n';
        return 1;
    }
    const Curve curves[] = {
        {"N4", {{kFieldA, "1"}, {kFieldB, "-3"}}},
        {"N7", {{kFieldA, "0.3"}, {kFieldB, "-3"}, {kFieldC, "2"}}},
        {"N13", {{kFieldA, "0.4"}, {kFieldB, "-0.1"}, {kFieldC, "-0.2"}, {kFieldD, "-1.5"}}},
    };
    bool drawn = session.chooseMenuItem("N3");
    for (const Curve& curve : curves)
        drawn = drawn && plot(session, curve);
    // The cubic's dot for x = 0 lies 30 pixels below the centre.
    drawn = drawn && waitFor([&] { return session.clientImage().pixel(316, 350) == qRgb(0xFF, 0, 0); });
    if (!drawn || !session.chooseMenuItem("N2")) {
        errors << "the plotter did not draw as asked\n";
        return 1;
    }
    if (!session.screen().copy(session.windowArea()).save(QString::fromLocal8Bit(argv[1]))) {
        errors << "cannot write " << argv[1] << '\n';
        return 1;
    }
    return 0;
}
