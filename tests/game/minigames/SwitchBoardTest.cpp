/*
 * Tests a board of switches that must be pressed in order to open a door. Pressing a switch goes
 * through ClickItems; the board collects the attempt, lights lamps and plates, resets on a wrong
 * order and writes the result on its display. A switch's tag doubles as its state, since a lit one
 * loses the tag that makes it pressable. The helpers turn the board's state into letters, so a
 * table of press sequences can be compared as text.
 */
#include <string>
#include <vector>

#include "engine/render/MeshRenderer.h"
#include "engine/render/TextLabel.h"
#include "game/items/ChapterFixture.h"
#include "game/minigames/ElectricalConnection/ElectricalConnection.h"

using engine::Color;
using engine::GameObject;

namespace {
// A switch board of `n` switches, each with its lamp and its plate, a display and a door.
class SwitchBoardTest : public ChapterTest {
  protected:
    // Plate, colour and switch i belong together, so the three lists must be filled in the same
    // order. Tests that build several boards destroy each one themselves.
    ElectricalConnection* Build(int n) {
        ElectricalConnection* board = nullptr;
        RT().Build([&] {
            GameObject* root = GameObject::Create("SwitchBoard");
            board = root->AddComponent<ElectricalConnection>();
            board->txtCheckWrondAndPass =
                GameObject::Create("Display", root->transform())->AddComponent<engine::TextLabel>();
            board->door = GameObject::Create("Door", root->transform())->transform();
            for (int i = 0; i < n; ++i) {
                GameObject* plate = GameObject::Create("Plate " + std::to_string(i), root->transform());
                engine::MeshRenderer::AddPrimitive(plate, engine::PrimitiveType::Quad);
                auto* table = plate->AddComponent<TableNumberElectric>();
                table->txtNumber =
                    GameObject::Create("Number", plate->transform())->AddComponent<engine::TextLabel>();
                board->lstTableNumberElectric.push_back(table);
                // The red part grows by 0.1 per plate, so a plate that took another one's colour
                // is noticed.
                board->lstColorTableElectric.push_back(Color(0.1f * static_cast<float>(i), 0.5f, 0.5f, 1));

                GameObject* go = GameObject::Create("Switch " + std::to_string(i), root->transform());
                // This tag means unlit and ready to press; Lit takes its absence to mean lit.
                go->tag = "Items";
                // The lamp is handed to nobody, so its name and its place under the switch are
                // what tie it to the switch.
                GameObject* lamp = GameObject::Create(ElectricalRepair::kLampName, go->transform());
                engine::MeshRenderer::AddPrimitive(lamp, engine::PrimitiveType::Sphere, {1, 0, 0, 1});
                auto* repair = go->AddComponent<ElectricalRepair>();
                repair->typeItem = TypeItem::Interact;
                repair->electricalConnection = board;
                repair->tableElectric = plate;
                board->lstElectricalRepair.push_back(repair);
            }
        });
        Step();
        return board;
    }
    // Which switches are lit, as their letters: "AC".
    static std::string Lit(ElectricalConnection* board) {
        // Besides building the string, this checks that each switch's tag, plate and lamp colour
        // agree. The letters come in board order, not in the order of pressing.
        std::string lit;
        for (const auto& s : board->lstElectricalRepair) {
            const bool on = !s->gameObject()->CompareTag("Items");
            EXPECT_EQ(s->tableElectric->activeSelf(), on)
                << s->gameObject()->name << ": its plate shows while lit";
            EXPECT_EQ(s->meshRenderer->material->color, on ? Color(0, 1, 0, 1) : Color(1, 0, 0, 1));
            if (on) lit += static_cast<char>('A' + s->idElectricalRepair);
        }
        return lit;
    }
    // Letters come in the order pressed, with id 0 as A: ids 0 and 2 read "AC".
    static std::string Attempt(ElectricalConnection* board) {
        std::string text;
        for (int id : board->lstNumberCheckElectric) text += static_cast<char>('A' + id);
        return text;
    }
};
}  // namespace

TEST_F(SwitchBoardTest, PlatesAreNumberedInOrderAndHiddenUntilTheirSwitchIsLit) {
    ElectricalConnection* board = Build(3);
    EXPECT_EQ(board->lstNumberElectric, (std::vector<int32_t>{0, 1, 2}));
    for (int i = 0; i < 3; ++i) {
        TableNumberElectric* plate = board->lstTableNumberElectric[static_cast<size_t>(i)].get();
        // Ids count from 0 while the plates show numbers from 1.
        EXPECT_EQ(plate->txtNumber->text, std::to_string(i + 1));
        EXPECT_EQ(plate->meshRenderer->material->color, board->lstColorTableElectric[static_cast<size_t>(i)]);
        EXPECT_FALSE(plate->gameObject()->activeSelf());
        EXPECT_EQ(board->lstElectricalRepair[static_cast<size_t>(i)]->idElectricalRepair, i);
    }
}

// Switches A, B, C... in the order they must be pressed. A wrong first pair is only caught by
// the press after it, or at once when its second press is A; after a reset the switch just
// pressed stays lit as the first of a new attempt, whichever it is.
TEST_F(SwitchBoardTest, TheSwitchOrderRule) {
    // In "BCA" the pair B, C stands until A exposes it, and A stays lit alone. In "BABC" the A
    // resets at once and begins the attempt that B and C complete. After "BAB" on three switches
    // the display still reads Wrong, because a right press in the middle of an attempt does not
    // clear it.
    struct Case {
        int switches;
        const char* presses;
        const char* attempt;
        const char* lit;
        const char* display;
        bool open;
    } cases[] = {
        {3, "ABC", "ABC", "ABC", "Pass", true},  {3, "BA", "A", "A", "Wrong", false},
        {3, "BC", "BC", "BC", "", false},        {3, "BCA", "A", "A", "Wrong", false},
        {3, "AC", "AC", "AC", "", false},        {3, "ACB", "B", "B", "Wrong", false},
        {3, "ACBA", "A", "A", "Wrong", false},   {3, "BAB", "AB", "AB", "Wrong", false},
        {3, "BABC", "ABC", "ABC", "Pass", true}, {4, "BCD", "D", "D", "Wrong", false},
        {4, "CA", "A", "A", "Wrong", false},     {2, "BA", "A", "A", "Wrong", false},
        {2, "BAB", "AB", "AB", "Pass", true},    {1, "A", "A", "A", "Pass", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.switches) + " switches, pressed " + c.presses);
        ElectricalConnection* board = Build(c.switches);
        for (const char* p = c.presses; *p; ++p) {
            ElectricalRepair* s = board->lstElectricalRepair[static_cast<size_t>(*p - 'A')].get();
            // A row is valid only if each switch is unlit when its turn comes. "BAB" therefore
            // also proves that the reset makes B pressable again.
            ASSERT_TRUE(s->gameObject()->CompareTag("Items")) << *p << " is lit and cannot be pressed";
            s->ClickItems();
        }
        EXPECT_EQ(Attempt(board), c.attempt);
        EXPECT_EQ(Lit(board), c.lit);
        EXPECT_EQ(board->txtCheckWrondAndPass->text, c.display);
        // Closed rows wait as well, so a door that began to open by mistake would be seen.
        Seconds(ElectricalConnection::kDoorTime + 0.05);
        EXPECT_NEAR(board->door->localEulerAngles().y, c.open ? 90 : 0, 0.5f);
        // Removed at once, so the next row's board does not share the scene with this one.
        engine::DestroyImmediate(board->gameObject());
    }
}

TEST_F(SwitchBoardTest, TheDisplayReadsPassInGreenWrongInRedAndAZeroColourAsWhite) {
    ElectricalConnection* board = Build(2);
    // Pressing B then A is wrong and leaves A lit, so a single further B completes A, B on this
    // board of two.
    board->lstElectricalRepair[1]->ClickItems();
    board->lstElectricalRepair[0]->ClickItems();
    EXPECT_EQ(board->txtCheckWrondAndPass->color, Color(1, 0, 0, 1));
    board->lstElectricalRepair[1]->ClickItems();
    EXPECT_EQ(board->txtCheckWrondAndPass->text, "Pass");
    EXPECT_EQ(board->txtCheckWrondAndPass->color, Color(0, 1, 0, 1));
    // Black with zero alpha would leave the text invisible, so this colour stands for the default
    // white.
    board->OnchangedTextCheckWrongAndPass("Idle", Color(0, 0, 0, 0));
    EXPECT_EQ(board->txtCheckWrondAndPass->color, Color::white());
}

TEST_F(SwitchBoardTest, APaidHintSolvesTheBoardFromAnyState) {
    // B and BC are wrong attempts not yet caught, while AB is right but one press short. The hint
    // must finish from each of them without the leftover presses getting in its way.
    for (const char* presses : {"", "B", "BC", "AB"}) {
        SCOPED_TRACE(presses);
        ElectricalConnection* board = Build(3);
        for (const char* p = presses; *p; ++p)
            board->lstElectricalRepair[static_cast<size_t>(*p - 'A')]->ClickItems();
        board->ReceiveReward();
        EXPECT_EQ(Lit(board), "ABC");
        EXPECT_EQ(board->txtCheckWrondAndPass->text, "Pass");
        Seconds(ElectricalConnection::kDoorTime + 0.05);
        EXPECT_NEAR(board->door->localEulerAngles().y, 90, 0.5f);
        engine::DestroyImmediate(board->gameObject());
    }
}
