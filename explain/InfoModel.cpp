// SPDX-FileCopyrightText: 2026-2027 TALMIQ
// SPDX-License-Identifier: LicenseRef-TALMIQ-Overeenkomst
#include "InfoModel.h"

namespace vorsani {

namespace {

// The texts line by line, as the pupil reads them; joined with CR LF below.
const char16_t *const txtInfo1Regels[] = {
    u"Het Romeins getallenstelsel is waarschijnlijk ontstaan als een telsysteem voor herders, die op een kerfstok bijhielden of ze wel met al hun schapen terug thuis waren gekomen.",
    u"",
    u"Later veranderden de kerfstreepjes in letters.",
    u"De Romeinen gebruikten letters - enkel de hoofdletters werden gebruikt - om woorden te maken, maar ze gebruikten die letters dus ook om getallen mee te maken. ",
    u"",
    u"De Romeinen gebruikten de volgende letters voor hun getallen : M voor 1000, D voor 500, C voor 100, L voor 50, X voor 10, V (of U) voor 5 en I (of J) voor 1.",
    u"",
    u"Het maken van (voor ons eenvoudige) berekeningen als vermenigvuldigingen en delingen, was met Romeinse getallen echter een hopeloze opgave.",
    u"",
    u"Eigenlijk werd het Romeins getallenstelsel enkel gebruikt om iets op te schrijven en gebeurden de berekeningen met een rekentafel (of 'abacus').",
    u"",
    u"Het Romeins getallenstelsel werd nog tot in de Middeleeuwen algemeen gebruikt.",
    u"",
    u"Tegenwoordig vinden we Romeinse getallen enkel terug bij het nummeren van de pagina's van een boek of voor de notering van een datum, bijvoorbeeld op gebouwen.",
};
// Source 2. An entry is a whole paragraph, not a screen line: the box wraps it to its own width.
const char16_t *const txtInfo2Regels[] = {
    u"Ons moderne getallenstelsel danken we aan de Arabieren.",
    u"In de huidige tijd gebruiken we de cijfers om getallen te maken en de letters van het alfabet om woorden te maken.",
    u"",
    u"De cijfers 0, 1, 2, 3, 4, 5, 6, 7, 8 en 9 zijn oorspronkelijk afkomstig uit de Arabische landen. Met deze 10 cijfers kunnen wij alle getallen schrijven.",
    u"",
    u"Het Arabisch getallenstelsel is 'decimaal' : het heeft 10 als basisgetal.",
    u"Dit getallenstelsel is veel eenvoudiger en het duurde dan ook niet lang of handelaars, bankiers en andere mensen die veel moesten rekenen, schakelden over naar dit nieuwe getallenstelsel.",
    u"",
    u"Het Romeinse getallenstelsel is ook 'decimaal' - dus met - maar de plaats van het cijfer in het getal heeft niet dezelfde betekenis als in ons moderne getallenstelsel.",
    u"",
    u"Neem bijvoorbeeld het getal 555. Daarin heeft elke 5 een andere waarde, afhankelijk van zijn plaats in het getal : van rechts naar links (!) is de waarde 5, 50 en 500. Maar in het Romeinse getal CCC is 'C' echter telkens 100 waard en is de totale waarde dus 300.",
    u"",
    u"Een ander voorbeeld : met de cijfers 3 en 7, kun je verschillende getallen schrijven, namelijk 73 en 37. De 7 in 73 staat voor 7 tientallen (dus voor 7 maal 10), maar de 7 in 37 staat voor 7 eenheden (dus 7 maal 1).",
};
// Source 3, shown in the lower of the two text boxes, which has no scroll bar. A much longer text
// would run on below its edge with no bar to tell the pupil so.
const char16_t *const txtInfo3Regels[] = {
    u"Om Romeinse cijfers om te zetten naar Arabische cijfers, moet je het gegeven getal opsplitsen in verschillende stukken (van gelijkaardige letters), die je afzonderlijk noteert.",
    u"",
    u"Je rekent dan eerst ieder stuk uit en telt daarna de bekomen getallen bij elkaar op.",
    u"",
    u"De waarde van een Romeins getal vind je dus meestal door alle cijfers bij elkaar op te tellen.",
    u"Je moet daarbij echter rekening houden met een aantal afspraken.",
};
// Source 4, the agreements 1 to 4; the numbering runs on in txtInfo5Regels. The numbers are typed
// into the strings, so moving a rule between the two arrays means changing them by hand.
const char16_t *const txtInfo4Regels[] = {
    u"1. We gebruiken altijd hoofdletters. Alleen de volgende letters hebben een cijferwaarde : ",
    u"M = 1000 --- D = 500 --- C = 100 --- L = 50 --- X = 10 ---V = 5 --- I = 1",
    u"",
    u"2. De grootste waarde staat vooraan, de kleinste achteraan. De letters worden dus van hoog naar laag achter elkaar geplaatst.",
    u"Bijvoorbeeld : MCXI = 1111",
    u"",
    u"3.  Omdat vier dezelfde letters achter elkaar niet zo snel te tellen zijn in een oogopslag, zijn er verkortingen ingevoerd : DCCCC -> CM   ---   CCCC -> CD   ---   LXXXX -> XC   ---    XXXX -> XL   ---    VIIII -> IX   en  IIII -> IV.  Sommige letters worden dus maar 3 keer na elkaar geschreven worden : I, X, C. Enkel de M (1000-tallen) mag meer na elkaar geschreven worden. Sommige mag je slechts één keer schrijven : V, L en D. Je kan eenzelfde letter verschillende keren na elkaar gebruiken om veelvouden te maken van 10, 100 enz.",
    u"Bijvoorbeeld : 4 moet je dus als IV noteren en niet als IIII (IIII is de oudste vorm, die echter moeilijker te lezen is en daarom door de nieuwere (IV) is vervangen).",
    u"Bijvoorbeeld : 99 -> LXXXXVIIII -> XCIX",
    u"Bijvoorbeeld : 34 = XXXIV    ---  309 = CCCIX",
    u"Bijvoorbeeld : 30 = XXX = 10+10+10",
    u"",
    u"4.  Als de tekens van groot naar klein staan genoteerd, dan tellen we de waarden bij elkaar op. Dus : als er een kleinere waarde voor een grotere waarde staat, wordt deze erbij opgeteld.",
    u"Bijvoorbeeld : VI = 5 + 1 = 6   ---   CX = 100 + 10 = 110",
};
// Source 5. The marks (*1) to (*3) in the explanation of rule 5 point to the examples that carry
// the same mark, so they have to change together.
const char16_t *const txtInfo5Regels[] = {
    u"5. Als er een kleinere waarde voor een grotere waarde staat, dan trekken we de kleinere waarde van de grotere af. De resultaten worden dan uiteindelijk bij elkaar opgeteld.",
    u"Alleen veelvouden van 4 en van 9 worden op deze manier weergegeven. Daarom mogen enkel I, X en C worden gebruikt en zijn dus eigenlijk enkel IV, IX, XL, XC, CD en CM mogelijk (*1).",
    u"Tweemaal een waarde aftrekken van een hogere waarde, mag echter niet omdat dan een combinatie van drie letters zou ontstaan (*2). Ook mogen in één getal geen waarden van dezelfde grootte tegelijk worden afgetrokken én opgeteld (*3). ",
    u"Bijvoorbeeld (*1) : IX = 10 - 1 = 9   ---  IV = 5 - 1 = 4   ---  CM = 1000 - 100 = 900.",
    u"Bijvoorbeeld (*2) : IIX voor 8 mag niet : het moet VIII zijn.",
    u"Bijvoorbeeld (*3) : IXI (10-1+1) of IXV (10-1+5) zijn niet toegelaten.",
    u"",
    u"6. De waarden staan altijd in aflopende volgorde : een bepaalde waarde wordt altijd gevolgd door een kleinere of even grote waarde.",
    u"Bijvoorbeeld : 99 is dus niet IXXC maar XCIX",
    u"",
    u"7. De tekens (= letters/cijfers) V, L en D mogen nooit voor een grotere waarde staan en kunnen dus nooit meer dan eenmaal in een getal voorkomen.",
    u"Bijvoorbeeld : VC voor 95 mag niet en moet dus XCV zijn",
    u"",
    u"9. Wanneer er een kleinere waarde voor een grotere waarde staat, dan mag die kleinere waarde slechts in één rang verschillen van die grotere waarde.",
    u"Bijvoorbeeld : CM = 900 maar niet : LM !",
    u"",
    u"10. Als er boven een aantal letters een streepje staat, dan moeten we de gegeven waarde van de symbolen vermenigvuldigen met 1000.",
};
const char16_t *const txtInfo6Regels[] = {
    u"Een hulpmiddel om de volgorde van de letters (van laag naar hoog) ",
    u"beter te onthouden :",
    u"",
    u"( I )  Ik",
    u"( V ) Verving",
    u"( X ) Xanders",
    u"( L ) Lekkere",
    u"( C ) Citroenen",
    u"( D ) Door",
    u"( M ) Mandarijnen",
};

// N is deduced from the array itself, so a line can be added to a text without adjusting a count.
// It needs the real array: a plain pointer would not match the parameter.
template<std::size_t N>
QString joinLines(const char16_t *const (&lines)[N])
{
    QString text;
    for (const char16_t *line : lines)
        text += QString::fromUtf16(line) + QStringLiteral("\r\n");
    return text;
}

// What a touch does to the two Afspraken buttons. Keep leaves them as the earlier touches put
// them.
enum class Afspraken { Keep, Hide, Show };

// All that one button's touch brings about; hover() copies it into the model's state.
struct ButtonStep {
    const char16_t *caption;
    // Has to agree with source: a text element with source 0 would show an empty box.
    InfoModel::Element element;
    int source; // 1..6 for txtInfo1..txtInfo6, 0 for none
    const char16_t *heading;
    Afspraken afspraken;
};

// The row's place is the button's number less one, and the table needs exactly buttonCount() rows,
// since the range checks go by that count and not by the array's size. Buttons 4 and 5 have Keep
// because touching one must not take the pair away.
const ButtonStep kSteps[] = {
    {u"Informatie 1", InfoModel::Element::LongText, 1,
     u"informatie 1 : over het Romeinse getallenstelsel :", Afspraken::Keep},
    {u"Informatie  2", InfoModel::Element::LongText, 2,
     u"informatie 2 : over het Arabische getallenstelsel :", Afspraken::Hide},
    {u"De regels", InfoModel::Element::ShortText, 3,
     u"de regels : van Romeinse naar Arabische getallen :", Afspraken::Show},
    {u"Afspraken 1", InfoModel::Element::LongText, 4, u"afspraken 1 :", Afspraken::Keep},
    {u"Afspraken 2", InfoModel::Element::LongText, 5, u"afspraken 2 :", Afspraken::Keep},
    {u"Hulpmiddel", InfoModel::Element::ShortText, 6,
     u"hoe kan ik de Romeinse getallen beter onthouden ?", Afspraken::Hide},
    {u"De Omzetter", InfoModel::Element::Converter, 0,
     u"de Omzetter : laat de pc getallen omzetten :", Afspraken::Hide},
};

} // namespace

// Each model joins its own six strings once. Until the first accepted hover() the defaults in the
// class hold: the picture, no source and no Afspraken buttons.
InfoModel::InfoModel()
    : txtInfo1(joinLines(txtInfo1Regels))
    , txtInfo2(joinLines(txtInfo2Regels))
    , txtInfo3(joinLines(txtInfo3Regels))
    , txtInfo4(joinLines(txtInfo4Regels))
    , txtInfo5(joinLines(txtInfo5Regels))
    , txtInfo6(joinLines(txtInfo6Regels))
{
}

QString InfoModel::buttonCaption(int button)
{
    // Tested before the subtraction: 0 would give index -1, and 8 would give index 7, one past the
    // last row.
    if (button < 1 || button > buttonCount())
        return {};
    return QString::fromUtf16(kSteps[button - 1].caption);
}

// Reads the table only, not the state: button 4 gives LongText even while it is hidden.
InfoModel::Element InfoModel::buttonElement(int button)
{
    // No row uses Picture, so this answer can't be mistaken for that of a real button.
    if (button < 1 || button > buttonCount())
        return Element::Picture;
    return kSteps[button - 1].element;
}

// Both refusals come before the first assignment, so a refused touch leaves no half-changed state.
// On a new model hover(4) is false; hover(3) shows source 3 and the Afspraken buttons; hover(4)
// then succeeds and keeps them; hover(6) hides them, after which hover(5) is false again.
bool InfoModel::hover(int button)
{
    if (button < 1 || button > buttonCount())
        return false;
    // The Afspraken buttons receive no mouse while they are hidden.
    if ((button == 4 || button == 5) && !m_afspraken)
        return false;
    const ButtonStep &step = kSteps[button - 1];
    m_element = step.element;
    // Set on every accepted touch, also to 0, so that the converter doesn't leave the previous
    // button's text behind in text().
    m_source = step.source;
    m_heading = QString::fromUtf16(step.heading);
    // Keep has to skip the assignment: the comparison below would turn it into false, and button 4
    // would hide itself when touched.
    if (step.afspraken != Afspraken::Keep)
        m_afspraken = step.afspraken == Afspraken::Show;
    // True even if nothing changed, which lets the screen refill its box and so discard what was
    // typed there.
    return true;
}

// Looks the text up at each call, so it follows both the last accepted touch and the present
// content of the public strings.
QString InfoModel::text() const
{
    // Pointers, so that no strings are copied just to pick one; their order must follow the source
    // numbers.
    const QString *const sources[] = {&txtInfo1, &txtInfo2, &txtInfo3, &txtInfo4, &txtInfo5, &txtInfo6};
    // The range test guards the index: source 3 reads sources[2], which is txtInfo3, while 0 gives
    // an empty string without touching the array.
    return m_source >= 1 && m_source <= 6 ? *sources[m_source - 1] : QString();
}

} // namespace vorsani
