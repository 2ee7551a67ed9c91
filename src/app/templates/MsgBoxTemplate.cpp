// The node tree of the message box; its behaviour is MsgBox in screens/.
#include "app/templates/PanelTemplates.h"

#include "app/art/Icons.h"
#include "app/art/ScreenParts.h"
#include "i18n/I18N.h"
#include "screens/MsgBox.h"

namespace app::screens_ui {

NodeTemplate MsgBoxTemplate() {
    const Palette& c = Colors();
    auto card = PanelCard("MsgBox", K(MsgBox::kDefaultTitleKey), {600, 500});
    Node* root = card.get();
    // Its one button is "OK".
    Node* ok = root->Find("BtnClose");
    ok->SetName("BtnOK");
    ok->Find("Label")->GetComponent<Tovrel::I18NText>()->langKey = K("OK");
    Node* content = AddPanelText(root, "TextContent", K(MsgBox::kDefaultContentKey), c.medium, 20, 160, c.ink);
    auto* panel = root->AddComponent<MsgBox>();
    panel->textTitle = root->Find("LabTitle")->GetComponent<engine::Text>();
    panel->textContent = content->GetComponent<engine::Text>();
    return NodeTemplate(card.release());
}

}  // namespace app::screens_ui
