#pragma once
// A fresh program state over an empty temporary data folder.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "platform/Files.h"
#include "session/PlayLog.h"
#include "session/SessionFiles.h"
#include "session/SessionStart.h"
#include "shared/GameState.h"

namespace dmbj {

class SessionFixture : public ::testing::Test {
protected:
    void SetUp() override {
        CloseSessionFiles();
        ClosePlayLog();
        game = GameState{};
        ASSERT_TRUE(dir_.isValid());
        QDir(dir_.path()).mkpath("data");
        QDir(dir_.path()).mkpath("app");
        game.DataPath = dir_.filePath("data") + "/";
        game.AppFolder = dir_.filePath("app") + "/";
        game.MaxTableSize = 2;
    }
    void TearDown() override {
        CloseSessionFiles();
        ClosePlayLog();
    }
    // A later run of the program over the same folders: the files closed, a fresh state, the screen measured.
    static void Restart() {
        CloseSessionFiles();
        const QString data = game.DataPath, app = game.AppFolder;
        game = GameState{};
        game.DataPath = data;
        game.AppFolder = app;
        MeasureScreen(1024, 768);
    }
    QString Data(const QString& name) const { return game.DataPath + name; }
    QByteArray ReadAll(const QString& path) const {
        QFile f(path);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    void WriteAll(const QString& path, const QByteArray& bytes) const {
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(bytes);
    }

    QTemporaryDir dir_;
};

}  // namespace dmbj
