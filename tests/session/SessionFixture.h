#pragma once
// A fresh program state over an empty temporary data folder.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "platform/Files.h"
#include "session/PlayLog.h"
#include "session/SessionFiles.h"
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
