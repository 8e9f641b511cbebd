// The 58 clue texts, in clue order. A '?' stands for the answer where a clue
// plays with its letters. Quoted clues are kept in pieces so the quotes are
// plain characters, not escapes, when the book is filled.
#include "puzzle/builtin_puzzle.h"

namespace vanto::puzzle14 {

const std::array<ClueText, kCluesPerDirection + 1> kAcrossClueTexts = {{
    {""},                                  //  0: unused
    {"Papa's partner"},                    //  1:  1 MAMA
    {"A meeting of lips"},                 //  2:  5 KISS
    {"Slow Louisiana stream"},             //  3:  9 BAYOU
    {"Perfect in every way"},              //  4: 10 IDEAL
    {"Grave and serious"},                 //  5: 12 SOLEMN
    {"Quick-witted"},                      //  6: 13 CLEVER
    {"Thatched shelter"},                  //  7: 15 HUT
    {"Wooden tent peg"},                   //  8: 16 STAKE
    {"Candles on a cake count it"},        //  9: 18 AGE
    {"The loneliest number"},              // 10: 19 ONE
    {"It's pumped at a station"},          // 11: 20 GAS
    {"Bookmaker's figures"},               // 12: 21 ODDS
    {"Possessive pronoun"},                // 13: 23 ITS
    {"Pool table covering"},               // 14: 25 FELT
    {"A ranch's size"},                    // 15: 26 ACREAGE
    {"Sketched"},                          // 16: 27 DREW
    {"Finale"},                            // 17: 30 END
    {"Leap off the high board"},           // 18: 31 DIVE
    {"Charged particle"},                  // 19: 35 ION
    {"Haul a stalled car"},                // 20: 36 TOW
    {"Droop"},                             // 21: 37 SAG
    {"Bare and bleak"},                    // 22: 38 STARK
    {"Wide-eyed wonder"},                  // 23: 42 AWE
    {"Gruff as an old sea captain"},       // 24: 43 CRUSTY
    {"Branch on a buck's head"},           // 25: 45 ANTLER
    {"What counting sheep should bring"},  // 26: 47 SLEEP
    {"Danger"},                            // 27: 48 PERIL
    {"Stardom"},                           // 28: 49 FAME
    {"? + ", "her", " = educator", true},  // 29: 50 TEAC
}};

const std::array<ClueText, kCluesPerDirection + 1> kDownClueTexts = {{
    {""},                                     //  0: unused
    {"Kind of milk at a soda fountain"},      //  1:  1 MALTED
    {"Yes vote"},                             //  2:  2 AYE
    {"Mother's Day honorees"},                //  3:  3 MOMS
    {"Uncle's wife"},                         //  4:  4 AUNT
    {"Football punt"},                        //  5:  5 KICK
    {"Out of work"},                          //  6:  6 IDLE
    {"Get the picture"},                      //  7:  7 SEE
    {"Fierce and untamed"},                   //  8:  8 SAVAGE
    {"Tied up"},                              //  9:  9 BOUND
    {"Within the law"},                       // 10: 11 LEGAL
    {"Word to a pesky fly"},                  // 11: 12 SHOO
    {"Word before ", "in peace", "", true},   // 12: 14 REST
    {"Rooftop TV receiver"},                  // 13: 17 ANTENNA
    {"Carpenter's cutter"},                   // 14: 22 SAW
    {"Rage"},                                 // 15: 23 IRE
    {"Down in the dumps"},                    // 16: 24 SAD
    {"Gave dinner to"},                       // 17: 25 FED
    {"Frisbee or CD"},                        // 18: 27 DISC
    {"Lions' sounds"},                        // 19: 28 ROARS
    {"Swallow up"},                           // 20: 29 ENGULF
    {"Slanted lettering"},                    // 21: 32 ITALIC
    {"A or E (but not B or C)"},              // 22: 33 VOWEL
    {"Water pitcher"},                        // 23: 34 EWER
    {"Flower stalk"},                         // 24: 38 STEM
    {"Do some ", "hunt and peck", "", true},  // 25: 39 TYPE
    {"Spellbound"},                           // 26: 40 RAPT
    {"Leg joint"},                            // 27: 41 KNEE
    {"Briny deep"},                           // 28: 44 SEA
    {"?-la-la "},                             // 29: 46 TRA
}};

}  // namespace vanto::puzzle14
