// The upper half of the result page: title, crowns, score and coins, which appear in that order.
// It only shows; the scene counts the score up and pays.
#pragma once

#include "scene/Node.h"

class BitmapLabel;
struct GameResult;

class ScorePanel : public Node {
public:
    static constexpr char kName[] = "sNode";

    /// `top` is the middle of the window's upper edge, in the parent's space.
    static ScorePanel* create(const GameResult& result, int coins, Vec2 top) {
        return make<ScorePanel>(result, coins, top);
    }
    ScorePanel(const GameResult& result, int coins, Vec2 top);

    /// When the last crown has landed and the score appears.
    READONLY(float, ScoreDelay, 0);
    void showScore(int score);
    /// Beside the score as it stands; does nothing after a game that set no record.
    void showNewRecord();

private:
    void addTitle(std::string_view title, Vec2 position);
    void addCrowns(int crowns, Vec2 position);
    void addScore(bool isNewRecord, Vec2 position);
    void addCoins(int coins, Vec2 left);

    RefPtr<BitmapLabel> mScoreLabel;
    RefPtr<Node> mNewRecordLabel;
};
