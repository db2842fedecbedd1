/*
 * Builds a card from a front frame with the reverse laid over it, and turns it by showing or
 * hiding that reverse while the card is edge-on. The first card to be initialised fixes the shared
 * card size, which places the children of later cards and bounds the hit test. A timed turn runs
 * as an action and passes through the two mid-turn callbacks; an untimed one calls the same
 * callback directly.
 */
#include "game/screens/PlayingCard.h"

#include "engine/action/Actions.h"
#include "game/uikit/ScreenKit.h"

using namespace engine;

namespace {

constexpr float kEdgeOn = 90;
constexpr float kAmountHeight = 0.25f;
constexpr float kAmountWidth = 0.86f;

}  // namespace

// The frame comes first, because the shared size is read from the content size that it brings. The
// children are placed by that size, so addPicture() and addAmount() need it to be set.
bool PlayingCard::init() {
    setFrame("poker_front.png");
    if (g_cCardSize.isEmpty()) g_cCardSize = contentSize();
    m_back = addPicture("poker_reverse.png", 0.5f, g_nCardBackSpriteTag);
    return true;
}

Node* PlayingCard::addPicture(const std::string& frame, float height, int z) {
    const Ref<Sprite> picture = Sprite::create();
    picture->setFrame(frame);
    picture->setPosition(g_cCardSize.at(0.5f, height));
    addChild(picture, z);
    return picture;
}

Text* PlayingCard::addAmount(const std::string& text, int fontSize) {
    const Ref<Text> amount = kit::makeLabel(text, {kit::kBlackEdge, kit::Font::Numbers, fontSize});
    amount->setTextColor(withAlpha(kYellow));
    amount->setFit({g_cCardSize.width * kAmountWidth, 0});
    amount->setPosition(g_cCardSize.at(0.5f, kAmountHeight));
    addChild(amount, g_nCardOtherSpriteTag);
    return amount;
}

// Does nothing before init() has made the back, or when the wanted side shows. In a timed turn the
// side changes at half time, so until then isFaceDown() still answers the old one.
void PlayingCard::turn(bool faceDown, float seconds) {
    if (!m_back || isFaceDown() == faceDown) return;
    const auto changeSide = [this, faceDown](float angle) {
        if (faceDown) {
            VELDRIM_showKjhgfdBackSpriteCallFunc(angle);
        } else {
            VELDRIM_hideKjhgfdBackSpriteCallFunc(angle);
        }
    };
    if (seconds == 0) {
        changeSide(0);
        VELDRIM_reSetCardKjhgfdAngle();
        return;
    }
    // The second half starts from three quarters of a turn, so that the new side is not seen mirrored.
    const float quarter = std::copysign(kEdgeOn, seconds);
    // With -0.4 seconds, each half takes 0.2 and turns by -90: from 0 to -90, a jump to -270, then
    // on to -360, which the last step writes back as 0.
    const auto halfOfTheTurn = [=] { return act::rotate3DBy(std::abs(seconds) / 2, {0, quarter, 0}); };
    runAction(act::sequence(halfOfTheTurn(), act::call([=] { changeSide(3 * quarter); }), halfOfTheTurn(),
                            act::call([this] { VELDRIM_reSetCardKjhgfdAngle(); })));
}

void PlayingCard::VELDRIM_showKjhgfdBackSpriteCallFunc(float angle) {
    m_back->setVisible(true);
    setTurn(angle);
}

void PlayingCard::VELDRIM_hideKjhgfdBackSpriteCallFunc(float angle) {
    m_back->setVisible(false);
    setTurn(angle);
}

// Sets the angle around y alone, so that a tilt of the card outlives the turn.
void PlayingCard::setTurn(float angle) {
    setRotation3D({rotation3D().x, angle, rotation3D().z});
}

bool PlayingCard::VELDRIM_getIsKjhgfdClickedCardSprite(const Vec2& point) const {
    if (!boundingBox().contains(point)) return false;
    // The scale counts, or the rim of an enlarged card would take no tap.
    const Size size = VELDRIM_getCardKjhgfdSize() * scale();
    // Undoes the card's rotation around its position, then tests against an upright rectangle
    // centred there. A 100 by 200 card at scale 1.5 takes points up to 75 to the side and 150 up
    // or down.
    return Rect(-size.center(), size).contains(Affine::rotation(-rotation()).apply(point - position()));
}
