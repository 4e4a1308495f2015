// The real main window, created as the program creates it, in a fresh working directory.
#pragma once

#include "WorkingFolder.h"
#include "app/Unit1.h"
#include "vcl/Application.h"

#include <QImage>
#include <gtest/gtest.h>
#include <optional>
#include <string>
#include <vector>

class WindowFixture : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // Creates the window (SetUp does it unless a test wants to prepare the folder first).
    void CreateWindow();

    void Click(TButton* button);
    // A real mouse press (and release) on a layer picture.
    void Press(TImage* layer, int x, int y, Qt::MouseButton button = Qt::LeftButton);

    // The window as it is on screen.
    QImage Screenshot() const;

    WorkingFolder folder;
    int argc = 0;
    std::optional<TApplication> application;
    std::vector<std::string> errors;
    bool createInSetUp = true;
};
