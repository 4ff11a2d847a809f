#include "calculator/Unit1.h"

#include "core/NumberText.h"
#include "platform/Accessibility.h"
#include "ui_Unit1.h"

#include <utility>

namespace lorven {

TForm1::TForm1(CueSink& cues, QWidget* parent)
    : TForm(parent), ui_(std::make_unique<Ui::TForm1>()), cues_(cues), display_(nullptr), cell1_(nullptr),
      cell2_(nullptr), cell3_(nullptr), calculator_(display_, {&cell1_, &cell2_, &cell3_}, cues)
{
    ui_->setupUi(this);
    display_ = LineEditField(ui_->Edit1);
    cell1_ = LineEditField(ui_->Edit2);
    cell2_ = LineEditField(ui_->Edit3);
    cell3_ = LineEditField(ui_->Edit4);
    updateSeparatorCaption();
    bindEvents(clickHandlers<TForm1>(this,
                   {
                       {"BitBtn1Click", &TForm1::BitBtn1Click},
                       {"BitBtn2Click", &TForm1::BitBtn2Click},
                       {"BitBtn3Click", &TForm1::BitBtn3Click},
                       {"BitBtn4Click", &TForm1::BitBtn4Click},
                       {"BitBtn5Click", &TForm1::BitBtn5Click},
                       {"BitBtn6Click", &TForm1::BitBtn6Click},
                       {"BitBtn7Click", &TForm1::BitBtn7Click},
                       {"BitBtn8Click", &TForm1::BitBtn8Click},
                       {"BitBtn9Click", &TForm1::BitBtn9Click},
                       {"BitBtn10Click", &TForm1::BitBtn10Click},
                       {"BitBtn11Click", &TForm1::BitBtn11Click},
                       {"BitBtn12Click", &TForm1::BitBtn12Click},
                       {"BitBtn13Click", &TForm1::BitBtn13Click},
                       {"BitBtn14Click", &TForm1::BitBtn14Click},
                       {"BitBtn15Click", &TForm1::BitBtn15Click},
                       {"BitBtn16Click", &TForm1::BitBtn16Click},
                       {"BitBtn17Click", &TForm1::BitBtn17Click},
                       {"BitBtn18Click", &TForm1::BitBtn18Click},
                       {"BitBtn19Click", &TForm1::BitBtn19Click},
                       {"BitBtn20Click", &TForm1::BitBtn20Click},
                       {"N2Click", &TForm1::N2Click},
                       {"N4Click", &TForm1::N4Click},
                       {"N5Click", &TForm1::N5Click},
                       {"N7Click", &TForm1::N7Click},
                       {"N8Click", &TForm1::N8Click},
                       {"N9Click", &TForm1::N9Click},
                       {"N10Click", &TForm1::N10Click},
                       {"N11Click", &TForm1::N11Click},
                       {"N12Click", &TForm1::N12Click},
                       {"N13Click", &TForm1::N13Click},
                       {"N14Click", &TForm1::N14Click},
                       {"N15Click", &TForm1::N15Click},
                       {"N16Click", &TForm1::N16Click},
                       {"N21Click", &TForm1::N21Click},
                       {"M11Click", &TForm1::M11Click},
                       {"M21Click", &TForm1::M21Click},
                       {"M31Click", &TForm1::M31Click},
                       {"M12Click", &TForm1::M12Click},
                       {"M22Click", &TForm1::M22Click},
                       {"M32Click", &TForm1::M32Click},
                   }),
        keyPressHandlers<TForm1>(this, {{"FormKeyPress", &TForm1::FormKeyPress}}));
    // The screen reader is told each result shown, also where the focus is on a button; after the keys'
    // handlers, so that it sees a key before them.
    announceResults(ui_->Edit1);
}

TForm1::~TForm1() = default;

void TForm1::updateSeparatorCaption()
{
    const QString separator = QString::fromStdString(DecimalSeparator());
    ui_->BitBtn11->setText(separator);
    // A screen reader reads a lone "," or "." as a punctuation mark, or at a low punctuation level not
    // at all: the name says what the button enters.
    QString name = tr("Десятичный разделитель");
    if (separator == u",")
        name = tr("Десятичная запятая");
    else if (separator == u".")
        name = tr("Десятичная точка");
    ui_->BitBtn11->setAccessibleName(name);
}

// Entry: each digit button appends its digit, the comma button the decimal separator.
void TForm1::BitBtn1Click(QObject*) { calculator_.append("1"); }
void TForm1::BitBtn2Click(QObject*) { calculator_.append("2"); }
void TForm1::BitBtn3Click(QObject*) { calculator_.append("3"); }
void TForm1::BitBtn4Click(QObject*) { calculator_.append("4"); }
void TForm1::BitBtn5Click(QObject*) { calculator_.append("5"); }
void TForm1::BitBtn6Click(QObject*) { calculator_.append("6"); }
void TForm1::BitBtn7Click(QObject*) { calculator_.append("7"); }
void TForm1::BitBtn8Click(QObject*) { calculator_.append("8"); }
void TForm1::BitBtn9Click(QObject*) { calculator_.append("9"); }
void TForm1::BitBtn10Click(QObject*) { calculator_.append("0"); }
void TForm1::BitBtn11Click(QObject*) { calculator_.append(DecimalSeparator()); }
void TForm1::BitBtn17Click(QObject*) { calculator_.clear(); }

void TForm1::BitBtn12Click(QObject*) { calculator_.applyOperator('+'); }
void TForm1::BitBtn13Click(QObject*) { calculator_.applyOperator('-'); }
void TForm1::BitBtn14Click(QObject*) { calculator_.applyOperator('*'); }
void TForm1::BitBtn15Click(QObject*) { calculator_.applyOperator('/'); }
void TForm1::BitBtn18Click(QObject*) { calculator_.applyOperator('^'); }
void TForm1::BitBtn19Click(QObject*) { calculator_.applyOperator('%'); }
void TForm1::BitBtn16Click(QObject*) { calculator_.evaluate(); }

void TForm1::BitBtn20Click(QObject*) { calculator_.changeSign(); }
void TForm1::N4Click(QObject*) { calculator_.squareRoot(); }
void TForm1::N7Click(QObject*) { calculator_.sine(); }
void TForm1::N8Click(QObject*) { calculator_.cosine(); }
void TForm1::N9Click(QObject*) { calculator_.tangent(); }
void TForm1::N10Click(QObject*) { calculator_.cotangent(); }
void TForm1::N12Click(QObject*) { calculator_.arcsine(); }
void TForm1::N13Click(QObject*) { calculator_.arccosine(); }
void TForm1::N14Click(QObject*) { calculator_.arctangent(); }
void TForm1::N15Click(QObject*) { calculator_.arccotangent(); }
void TForm1::N11Click(QObject*) { calculator_.factorial(); }

void TForm1::M11Click(QObject*) { calculator_.storeMemory(0); }
void TForm1::M21Click(QObject*) { calculator_.storeMemory(1); }
void TForm1::M31Click(QObject*) { calculator_.storeMemory(2); }
void TForm1::M12Click(QObject*) { calculator_.recallMemory(0); }
void TForm1::M22Click(QObject*) { calculator_.recallMemory(1); }
void TForm1::M32Click(QObject*) { calculator_.recallMemory(2); }

void TForm1::N2Click(QObject*) { close(); }

void TForm1::N5Click(QObject*)
{
    cues_.play(Cue::Zoomout);
    shownForms().quadratic->showForm();
}

void TForm1::N16Click(QObject*) { shownForms().binary->showForm(); }
void TForm1::N21Click(QObject*) { shownForms().help->showForm(); }

const TForm1::ShownForms& TForm1::shownForms()
{
    if (shownForms_.help == nullptr && makeShownForms_)
        std::exchange(makeShownForms_, nullptr)();
    return shownForms_;
}

namespace {

// The control whose handler a key runs, passed to it as the sender.
template <auto control> QObject* senderOf(Ui::TForm1& ui) { return ui.*control; }

// The key map: a typed character runs the handler of a button or a menu item, as a click on it does.
struct KeyBinding {
    char16_t key;
    void (TForm1::*handler)(QObject* Sender);
    QObject* (*sender)(Ui::TForm1& ui);
};

constexpr KeyBinding keyMap[] = {
    {u'1', &TForm1::BitBtn1Click, senderOf<&Ui::TForm1::BitBtn1>},
    {u'2', &TForm1::BitBtn2Click, senderOf<&Ui::TForm1::BitBtn2>},
    {u'3', &TForm1::BitBtn3Click, senderOf<&Ui::TForm1::BitBtn3>},
    {u'4', &TForm1::BitBtn4Click, senderOf<&Ui::TForm1::BitBtn4>},
    {u'5', &TForm1::BitBtn5Click, senderOf<&Ui::TForm1::BitBtn5>},
    {u'6', &TForm1::BitBtn6Click, senderOf<&Ui::TForm1::BitBtn6>},
    {u'7', &TForm1::BitBtn7Click, senderOf<&Ui::TForm1::BitBtn7>},
    {u'8', &TForm1::BitBtn8Click, senderOf<&Ui::TForm1::BitBtn8>},
    {u'9', &TForm1::BitBtn9Click, senderOf<&Ui::TForm1::BitBtn9>},
    {u'0', &TForm1::BitBtn10Click, senderOf<&Ui::TForm1::BitBtn10>},
    {u',', &TForm1::BitBtn11Click, senderOf<&Ui::TForm1::BitBtn11>},
    {u'+', &TForm1::BitBtn12Click, senderOf<&Ui::TForm1::BitBtn12>},
    {u'-', &TForm1::BitBtn13Click, senderOf<&Ui::TForm1::BitBtn13>},
    {u'*', &TForm1::BitBtn14Click, senderOf<&Ui::TForm1::BitBtn14>},
    {u'/', &TForm1::BitBtn15Click, senderOf<&Ui::TForm1::BitBtn15>},
    {u'\r', &TForm1::BitBtn16Click, senderOf<&Ui::TForm1::BitBtn16>},
    {u'\x1b', &TForm1::BitBtn17Click, senderOf<&Ui::TForm1::BitBtn17>},
    {u'^', &TForm1::BitBtn18Click, senderOf<&Ui::TForm1::BitBtn18>},
    {u'%', &TForm1::BitBtn19Click, senderOf<&Ui::TForm1::BitBtn19>},
    {u'z', &TForm1::BitBtn20Click, senderOf<&Ui::TForm1::BitBtn20>},
    {u'!', &TForm1::N11Click, senderOf<&Ui::TForm1::N11>},
};

} // namespace

void TForm1::FormKeyPress(QObject*, QChar Key)
{
    // "." is the separator key of users whose separator it is: then it is read as ",".
    const char16_t key = Key == u'.' && DecimalSeparator() == "." ? u',' : Key.unicode();
    for (const KeyBinding& binding : keyMap) {
        if (binding.key == key) {
            (this->*binding.handler)(binding.sender(*ui_));
            return;
        }
    }
}

} // namespace lorven
