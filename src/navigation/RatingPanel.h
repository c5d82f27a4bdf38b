// The star-rating dialog. A tapped star sets the rating and lights it and every star
// before it; submit becomes usable once a star is chosen. Submit records "ALREADY_RATED",
// closes the dialog and sends the player on: 4 stars or more to the store page, fewer to
// a mail to the support address. Not now only closes it. Show() reveals the dialog unless
// the player has rated already.
#pragma once

#include <string>
#include <vector>

#include "platform/engine/Engine.h"
#include "platform/reactive/Signal.h"
#include "platform/render/Color.h"
#include "platform/ui/Button.h"

namespace pn {

class RatingPanel final : public Component {
public:
    RatingPanel();

    // Scene values.
    std::vector<Ref<Button>> _stars;  // first star first; star k stands for rating k
    Color activeStarColor = Color::FromHex(0xFFC93CFF);
    Color deactiveStarColor = Color::FromHex(0xD9D2E0FF);
    Ref<Button> _notNowBtn;
    Ref<Button> _submitBtn;
    Color activeSubmitColor = Color::FromHex(0xFFFFFFFF);
    Color deactiveSubmitColor = Color::FromHex(0xFFFFFF80);
    // Build settings: the store pages and the support address.
    std::string andURL;
    std::string iOSURL;
    std::string supportMail;

    std::string ALREADY_RATED_KEY;
    // Fires once the player has submitted a rating.
    Sink<> OnSubmitted() const { return _submitted.AsSink(); }

    void Show();
    void Hide();
    int Rate() const { return rate; }
    // The mail link OpenMailer opens, for the device this runs on.
    std::string MailerUrl() const;

protected:
    void Start() override;

private:
    void UpdateRating(int index);
    void SetStarsRating();
    void SetSubmiBtnActivated();
    void OnSubmit();
    void OpenMailer();

    int rate = 0;
    Signal<> _submitted;
};

}  // namespace pn
