#include "WindowFixture.h"

#include "game/GameState.h"
#include "game/Globals.h"
#include "game/THra.h"

#include <QTest>

void WindowFixture::SetUp() {
    if (createInSetUp) CreateWindow();
}

void WindowFixture::CreateWindow() {
    GameState = TGameState{};
    Player1Name.clear();
    Player2Name.clear();
    application.emplace(argc, nullptr);
    application->OnException = [this](const std::exception& e) { errors.push_back(e.what()); };
    application->CreateForm(Form1);
    Form1->Show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(Form1->Widget()));
}

void WindowFixture::TearDown() {
    application.reset();
    Form1 = nullptr;
    // The program keeps its board to the end of the process; each test has its own.
    delete Board;
    Board = nullptr;
    LayerCanvas = {};
    LayerImages = {};
    SettingsCanvas = PanelCanvas = nullptr;
    StatusLine = nullptr;
}

void WindowFixture::Click(TButton* button) {
    QTest::mouseClick(button->Widget(), Qt::LeftButton);
}

void WindowFixture::Press(TImage* layer, int x, int y, Qt::MouseButton button) {
    QTest::mouseClick(layer->Widget(), button, {}, QPoint(x, y));
}

QImage WindowFixture::Screenshot() const {
    QApplication::processEvents();
    return Form1->Widget()->grab().toImage().convertToFormat(QImage::Format_RGB32);
}
