// One-of-a-kind components: registration, duplicates removing themselves, and lookups.
#include <gtest/gtest.h>

#include "foundation/SingletonComponent.h"

namespace pn {

// Checks two ways of holding a component type to one live instance. AdBoard relies on its base
// class, which finds the instance and logs when a duplicate goes; Drawer registers itself in a
// static reference and goes quietly. The tests create competing objects, step the engine so that
// removals take effect, then look objects up by name and read the captured log.
class AdBoard : public SingletonComponent<AdBoard> {};

// When RegisterSingleton refuses a duplicate, Awake returns before its own set-up, so
// ranOwnCreation becomes true only in the accepted instance.
class Drawer : public Component {
public:
    // Shared by all Drawers and outlives each test's engine, so registering again depends on a
    // destroyed instance reading as absent.
    inline static Ref<Drawer> Singleton;
    bool ranOwnCreation = false;
    void Awake() override {
        if (!RegisterSingleton(Singleton, *this)) return;
        ranOwnCreation = true;
    }
};

namespace {

class SingletonTest : public ::testing::Test {
protected:
    Engine engine{WallClock::Virtual({}), 1};
    LogCapture log;
};

TEST_F(SingletonTest, SecondInstanceInOneSceneRemovesItsObjectAndNamesTheSurvivor) {
    engine.RegisterScene("S", [](Engine& e) {
        e.CreateObject("First").AddComponent<AdBoard>();
        e.CreateObject("Second").AddComponent<AdBoard>();
    });
    engine.LoadSceneNow("S");
    engine.Step(0.1);
    EXPECT_NE(engine.Find("First"), nullptr);
    EXPECT_EQ(engine.Find("Second"), nullptr);
    EXPECT_EQ(AdBoard::Instance()->GetGameObject().Name(), "First");
    // The line names the object that stays, First, not the one being removed, and may appear only
    // once.
    EXPECT_EQ(log.Count("AdBoard は既に他のGameObjectにアタッチされているため、コンポーネントを破棄しました. "
                        "アタッチされているGameObjectは First です."),
              1u);
}

TEST_F(SingletonTest, SurvivorAcrossSceneLoadRemovesTheArrivingCopy) {
    engine.RegisterScene("Game", [](Engine& e) {
        GameObject& board = e.CreateObject("Board");
        board.AddComponent<AdBoard>();
        // The board outlives the next load, while that load runs this builder again and brings in
        // a second Board.
        board.DontDestroyOnLoad();
    });
    engine.LoadSceneNow("Game");
    GameObject* original = engine.Find("Board");
    engine.LoadScene("Game");
    engine.Step(0.1);
    engine.Step(0.1);
    EXPECT_EQ(AdBoard::Instance(), original->GetComponent<AdBoard>());
    size_t boards = 0;
    // Each match adds 1. A lookup by name could not tell one Board from two.
    for (GameObject* o : engine.Objects()) boards += o->Name() == "Board";
    EXPECT_EQ(boards, 1u);
}

TEST_F(SingletonTest, InstanceWithNothingPresentWarnsOnEveryCall) {
    EXPECT_EQ(AdBoard::Instance(), nullptr);
    EXPECT_EQ(AdBoard::Instance(), nullptr);
    EXPECT_EQ(log.Count("AdBoardis nothing"), 2u);
    GameObject& late = engine.CreateObject("Late");
    late.AddComponent<AdBoard>();
    EXPECT_EQ(AdBoard::Instance(), late.GetComponent<AdBoard>());
}

TEST_F(SingletonTest, SecondStaticSingletonRemovesItselfSilently) {
    auto& first = engine.CreateObject("A").AddComponent<Drawer>();
    auto& second = engine.CreateObject("B").AddComponent<Drawer>();
    engine.Step(0.1);
    EXPECT_EQ(Drawer::Singleton.Get(), &first);
    EXPECT_TRUE(first.ranOwnCreation);
    EXPECT_EQ(engine.Find("B"), nullptr);
    (void)second;
    EXPECT_TRUE(log.Lines().empty());

    engine.Find("A")->Destroy();
    engine.Step(0.1);
    EXPECT_FALSE(Drawer::Singleton) << "a destroyed instance reads as absent";
    // No step is needed before the check: Awake has already registered the new instance when
    // AddComponent returns.
    auto& next = engine.CreateObject("C").AddComponent<Drawer>();
    EXPECT_EQ(Drawer::Singleton.Get(), &next);
}

}  // namespace
}  // namespace pn
