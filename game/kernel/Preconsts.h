/*
 * Gathers the text constants that identify things across the game, as compile-time pointers to
 * literals, and builds three tables out of them at the end of the class. No object is needed and
 * nothing runs. The tables hold the constants by identifier, so a changed text reaches its table
 * by itself, while callers that spell the literal out keep the old text until they are changed
 * too. A new speech line or hint has to be declared above its table and then entered there by
 * hand. Compare the values as strings, since equal literals need not share an address.
 */
#pragma once

// The game's fixed names: tags, layers, animator triggers, texts, pattern and transition names,
// tutorial steps, sounds, speech lines and hints. Code passes these same literals directly;
// this is the list to check a name against.
class Preconsts {
  public:
    // Tags.
    static constexpr const char* TagPlayer = "Player";
    static constexpr const char* TagUntagged = "Untagged";
    // Tags travel as plain strings (ObjectExtensions::SetTagObject takes a std::string), so the
    // compiler accepts a misspelt tag. Case and plural count: "Items" and "items" are two
    // different tags.
    static constexpr const char* TagItems = "Items";
    static constexpr const char* TagRingSignal = "RingSignal";
    static constexpr const char* TagItemClawMachine = "ItemClawMachine";
    static constexpr const char* TagBasketball = "Basketball";
    static constexpr const char* TagCubeWeight = "CubeWeight";
    // This text is also the tail of "CubeWeight" just above. Compare the whole string, because a
    // search for "Weight" inside a tag would match both.
    static constexpr const char* TagWeight = "Weight";
    static constexpr const char* TagNail = "Nail";
    static constexpr const char* TagNodeCheckCorrectBodyParts = "NodeCheckCorrectBodyParts";
    static constexpr const char* TagLaser = "Laser";
    static constexpr const char* TagPaperSquid = "PaperSquid";
    static constexpr const char* TagBullet = "Bullet";

    // Layers.
    static constexpr const char* LayerPlayer = "Player";
    // Layers and tags are separate sets of names even where the text is equal: LayerPlayer and
    // TagPlayer both hold "Player". Renaming one of them must not carry the other along.
    static constexpr const char* LayerNotEffectRaycast = "NotEffectRaycast";
    static constexpr const char* LayerWallNotColliderPlayer = "WallNotColliderPlayer";

    // Animator triggers of the monsters.
    static constexpr const char* AnimIdle = "Idle";
    static constexpr const char* AnimMove = "Move";
    static constexpr const char* AnimWalk = "Walk";
    static constexpr const char* AnimRun = "Run";
    static constexpr const char* AnimAttack = "Attack";
    // The sound effect AuSmashPaper holds the same text. A search for the literal finds both uses,
    // so check whether a hit names an animator trigger or a sound before changing it.
    static constexpr const char* AnimSmashPaper = "SmashPaper";

    // Texts shown by the mini-games.
    static constexpr const char* TxtTimeRemaining = "Time Remaining: ";
    static constexpr const char* TxtYourTurn = "Your turn";
    static constexpr const char* TxtMonsterTurn = "Monster turn";
    // The five colour texts are spelled exactly like the sound names AuRed to AuWhite, but they
    // stand in another order than SpokenColourNames. Green comes first here and has index 2 there,
    // so match the two by text and never by position.
    static constexpr const char* TxtGreen = "Green";
    static constexpr const char* TxtRed = "Red";
    static constexpr const char* TxtBlue = "Blue";
    static constexpr const char* TxtWhite = "White";
    static constexpr const char* TxtPink = "Pink";
    static constexpr const char* TxtStart = "Start";
    // "Correct" and "Wrong" are also the texts of AuCorrect and AuWrong. The displayed word and
    // the sound's name are separate constants, so rewording the one leaves the other as it is.
    static constexpr const char* TxtCorrect = "Correct";
    static constexpr const char* TxtWrong = "Wrong";
    // The colon and the closing space belong to the text, so a value can be appended directly:
    // "Round: " followed by "2" reads "Round: 2". TxtTimeRemaining ends the same way.
    static constexpr const char* TxtRound = "Round: ";
    static constexpr const char* TxtWin = "Win";
    static constexpr const char* TxtPass = "Pass";

    // Target patterns of the shooting game, screen transitions, the speed boost.
    static constexpr const char* Name3Star = "3Star";
    // An identifier cannot begin with a digit, so the prefix Name is needed here and is not part
    // of the text. The digits in each of the four pattern names add up to three: 3, 3, 2 + 1 and 1
    // + 2.
    static constexpr const char* Name3Bomb = "3Bomb";
    static constexpr const char* Name2Star1Bomb = "2Star1Bomb";
    static constexpr const char* Name1Star2Bomb = "1Star2Bomb";
    // A transition is asked for by its name in GameEvents::TransitionAsked, along with its seconds
    // and what to run at the end. That name is a plain string, so a wrong spelling still compiles.
    static constexpr const char* NameEyesOpen = "EyesOpen";
    static constexpr const char* NameEyesClose = "EyesClose";
    static constexpr const char* NameBlackOpen = "BlackOpen";
    static constexpr const char* NameBlackClose = "BlackClose";
    // The text has a space that the identifier lacks: "X2 Speed" does not equal "X2Speed".
    static constexpr const char* NameX2Speed = "X2 Speed";

    // Steps of the first-map tutorial.
    static constexpr const char* TutorialSwipeAroundToRotate = "SwipeAroundToRotate";
    static constexpr const char* TutorialTapAndDragToMove = "TapAndDragToMove";
    static constexpr const char* TutorialPickUpTheKey = "PickUpTheKey";
    static constexpr const char* TutorialUseKeyToOpen = "UseKeyToOpen";
    static constexpr const char* TutorialBtnJump = "BtnJump";
    static constexpr const char* TutorialBtnInteractItems = "BtnInteractItems";

    // Music.
    static constexpr const char* AuBGMenu = "BGMenu";
    static constexpr const char* AuBGIngame = "BGIngame";
    static constexpr const char* AuBGChase = "BGChase";
    static constexpr const char* AuBGLose = "BGLose";
    static constexpr const char* AuBGWin = "BGWin";
    // Sound effects.
    static constexpr const char* AuClickButton = "ClickButton";
    // For music and effects alike, the text is the identifier without its leading Au, so
    // AuClickButton holds "ClickButton". Keep to this when adding a sound, as it lets a name found
    // in a call be traced back to its constant.
    static constexpr const char* AuFootstep = "Footstep";
    static constexpr const char* AuPlayerJump = "PlayerJump";
    static constexpr const char* AuPickUpItems = "PickUpItems";
    static constexpr const char* AuReleaseItems = "ReleaseItems";
    static constexpr const char* AuWrong = "Wrong";
    static constexpr const char* AuCorrect = "Correct";
    static constexpr const char* AuOpenDoor = "OpenDoor";
    static constexpr const char* AuRotateDoorKnob = "RotateDoorKnob";
    static constexpr const char* AuWindy = "Windy";
    static constexpr const char* AuCloseDoorFlash = "CloseDoorFlash";
    static constexpr const char* AuOpenChest = "OpenChest";
    static constexpr const char* AuPullDrawer = "PullDrawer";
    static constexpr const char* AuButton3D = "Button3D";
    static constexpr const char* AuTurnOnTheLight = "TurnOnTheLight";
    static constexpr const char* AuNotification = "Notification";
    static constexpr const char* AuLever = "Lever";
    static constexpr const char* AuTVNoise = "TVNoise";
    static constexpr const char* AuCountDown321 = "CountDown321";
    static constexpr const char* AuCountDown54321 = "CountDown54321";
    // The colour sounds stand in the same order as in SpokenColourNames: Red 0, Pink 1, Green 2,
    // Blue 3, White 4. That order follows the colours of the colour steps, so reordering the table
    // would make an index call out the wrong colour.
    static constexpr const char* AuRed = "Red";
    static constexpr const char* AuPink = "Pink";
    static constexpr const char* AuGreen = "Green";
    static constexpr const char* AuBlue = "Blue";
    static constexpr const char* AuWhite = "White";
    static constexpr const char* AuTicTac10s = "TicTac10s";
    static constexpr const char* AuPickBallClawMachine = "PickBallClawMachine";
    static constexpr const char* AuItemEnlarge = "ItemEnlarge";
    static constexpr const char* AuOpenPokemonBall = "OpenPokemonBall";
    static constexpr const char* AuOpenSafe = "OpenSafe";
    static constexpr const char* AuShootGunCannonFodder = "ShootGunCannonFodder";
    static constexpr const char* AuCannonFodderStar = "CannonFodderStar";
    static constexpr const char* AuCannonFodderBomb = "CannonFodderBomb";
    static constexpr const char* AuShootBasketball = "ShootBasketball";
    static constexpr const char* AuBallHitWall = "BallHitWall";
    static constexpr const char* AuBallIntoBasket = "BallIntoBasket";
    static constexpr const char* AuSmashPaper = "SmashPaper";
    static constexpr const char* AuPickCubeWeight = "PickCubeWeight";
    static constexpr const char* AuReleaseCubeWeight = "ReleaseCubeWeight";
    static constexpr const char* AuPointDownPiece = "PointDownPiece";
    static constexpr const char* AuPointUpPiece = "PointUpPiece";
    static constexpr const char* AuRotatePipeWater = "RotatePipeWater";
    static constexpr const char* AuRotMannequin = "RotMannequin";
    // Sound effects that only scene-set fields name.
    static constexpr const char* AuGotPunchedPlayer = "GotPunchedPlayer";
    // With scene fields as the users of these names, a search of the code alone does not show
    // whether one is in use. A rename has to reach the scene data as well.
    static constexpr const char* AuVesperJumpscare = "VesperJumpscare";
    static constexpr const char* AuVesperRun = "VesperRun";

    // Speech lines; each is also the name of its voice clip.
    static constexpr const char* Speech1Welcome = "Welcome to the house. Look around and find your way out";
    // The identifier is the line's number and its first word, with the apostrophe or the ending
    // after it dropped: 8It stands for "It's", 16Dont for "Don't". Since the text doubles as the
    // clip's name, even a changed comma asks for a clip of another name.
    static constexpr const char* Speech2There = "There is a key hidden. Find it to unlock this door";
    static constexpr const char* Speech3Wow = "Wow, you are so good! Let's open that door";
    static constexpr const char* Speech4Find = "Find the correct doors with the key you picked up";
    static constexpr const char* Speech5These = "These water pipes are arranged haphazardly";
    static constexpr const char* Speech6Can = "Can you help me arrange them? Be careful!";
    static constexpr const char* Speech7Good = "Good job! I have left you a reward in that mysterious chest";
    static constexpr const char* Speech8It =
        "It's not as scary here as you think. You will see me soon. Let's continue";
    static constexpr const char* Speech9Exciting = "Exciting challenges await you at the next door";
    static constexpr const char* Speech10Pay = "Pay attention to the television when starting the game";
    // The numbers jump from 10 to 14, so a line's number does not give its place in SpeechLines by
    // one rule. Up to 10 the index is the number less 1 (Speech10Pay is at 9); from 14 on it is
    // the number less 4 (Speech14I is at 10).
    static constexpr const char* Speech14I =
        "I didn't think you'd make it here. This challenge will be very difficult for you";
    // First words repeat (14, 15, 34 and 42 all begin with "I"), so it is the number that keeps
    // the identifiers apart.
    static constexpr const char* Speech15I =
        "I will face you together in this challenge. Attractive rewards will come to you";
    // The three dots are part of the text, and so of the clip's name.
    static constexpr const char* Speech16Dont = "Don't lose to me...";
    static constexpr const char* Speech17The = "The front door will take you to a magical world";
    static constexpr const char* Speech18My = "My friend is very strong. How can you get over him";
    static constexpr const char* Speech19But = "But it's okay, I'll stop you in this world";
    static constexpr const char* Speech20Lets = "Let's overcome the next challenge before coming to see me";
    static constexpr const char* Speech21The = "The picture in front may help you.Remember its color";
    static constexpr const char* Speech22These = "These doors are hiding new secrets";
    static constexpr const char* Speech23Find = "Find the keys to explore inside that door";
    static constexpr const char* Speech24Just =
        "Just now, I told you to memorize the color of the picture on the wall. Do you remember";
    static constexpr const char* Speech25Do = "Do you see those pictures";
    static constexpr const char* Speech26Use = "Use your memory to open the door ahead";
    static constexpr const char* Speech27It =
        "It's surprising, isn't it To find the password, the images you just saw all have a number there";
    static constexpr const char* Speech28The =
        "The challenge you just passed, those numbers are arranged in order from left to right";
    static constexpr const char* Speech29Oh =
        "Oh no! You have arrived. It must be said that your intelligence is limitless";
    static constexpr const char* Speech30But =
        "But this time let me fight to defeat you. This magic scale will surprise you";
    static constexpr const char* Speech31Be = "Be careful with the ball and don't let it burst";
    static constexpr const char* Speech32Why = "Why can you do it I'm so sad because you won me over";
    static constexpr const char* Speech33Get =
        "Get your reward and continue with the tough challenges ahead. Good luck";
    // The compiler joins the two adjacent literals into one string. The space before the first
    // closing quote keeps "things" and "difficult" apart; without it the shown line and the clip's
    // name would both change.
    static constexpr const char* Speech34I =
        "I didn't think you could go that far. Coming to this challenge, this mannequin will make things "
        "difficult for you";
    static constexpr const char* Speech35Let = "Let's look for suggestions to complete it";
    static constexpr const char* Speech36These =
        "These circuits are very disordered. Please turn on the switch to activate it";
    static constexpr const char* Speech37Please =
        "Please follow the order and the circuit board will automatically activate";
    static constexpr const char* Speech38Hahaha = "Hahaha! Have these obstacles scared you yet";
    static constexpr const char* Speech39You =
        "You can only get here. If you still have the courage to step through here";
    static constexpr const char* Speech40Walk =
        "Walk carefully and don't fall down. It won't be long before you meet me";
    static constexpr const char* Speech41Come = "Come on! Just a little more";
    static constexpr const char* Speech42I = "I won't disappoint you once you get here";
    static constexpr const char* Speech43You =
        "You will have to arrange those messy puzzle pieces into a complete picture";
    static constexpr const char* Speech44The = "The password numbers appear after you finish sorting";
    static constexpr const char* Speech45Hey = "Hey, there are missing stones on that machine";
    static constexpr const char* Speech46Go = "Go find them to get the precious key";
    static constexpr const char* Speech47Coming = "Coming here you will become the most elite sniper";
    static constexpr const char* Speech48Aim = "Aim and shoot accurately to get a high score";
    static constexpr const char* Speech49Hello = "Hello, compared to my other friends, I am not weak at all";
    static constexpr const char* Speech50You = "You were able to come this far, you must be very unusual";
    static constexpr const char* Speech51But = "But this will be your stumbling point";
    // Joined from two literals like Speech34I: the space after "get" has to stay inside the
    // quotes.
    static constexpr const char* Speech52With =
        "With this game, you will have to smash a piece of paper on the ground to turn it face up to get "
        "points";
    static constexpr const char* Speech53Come = "Come press the start button to fight with me. Come here";
    static constexpr const char* Speech54Even = "Even with me you can win. I really admire your talent";
    // This is the last entry of SpeechLines, at index 55 - 4 = 51, which makes 52 lines. The table
    // has no null entry to mark its end, so loop over it by its size. A line declared here but
    // left out of the table is not among those it lists for voicing.
    static constexpr const char* Speech55Let = "Let's go through the remaining paths. Good luck";

    // Hints.
    static constexpr const char* SuggestFindTheKeyThatMatchesTheDoor = "Find the key that matches the door";
    // A hint's name is its whole sentence, and GameEvents::hintSwitched passes such a name as a
    // string. Rewording a hint therefore renames it, and whatever still uses the old sentence no
    // longer matches.
    static constexpr const char* SuggestFindTheMagicDoor = "Find the magic door";
    static constexpr const char* SuggestTurnTheWaterPipeToExtinguishTheBomb =
        "Turn the water pipe to extinguish the bomb";
    static constexpr const char* SuggestMoveToTheCorrectColor = "Move to the correct color";
    static constexpr const char* SuggestFindGemsToActivateTheMachine = "Find gems to activate the machine";
    static constexpr const char* SuggestThrowTheBallIntoTheBasket = "Throw the ball into the basket";
    static constexpr const char* SuggestDragToArrangeAndRotateToLightUpTheButtons =
        "Drag to arrange and rotate to light up the buttons";
    static constexpr const char* SuggestAdjustTheButtonsToTheExactColorOfTheImage =
        "Adjust the buttons to the exact color of the image";
    static constexpr const char* SuggestFindTheCorrectPasswordToUnlock =
        "Find the correct password to unlock";
    // The identifier drops the apostrophe that the text keeps, so the text cannot be rebuilt from
    // the identifier. The same goes for the commas and the hyphen in the hints below.
    static constexpr const char* SuggestDontLetTheBubbleBurst = "Don't let the bubble burst";
    static constexpr const char* SuggestMakePoseForMannequin = "Make pose for mannequin";
    static constexpr const char* SuggestConnectThePowerLinesInTheCorrectOrder =
        "Connect the power lines in the correct order";
    static constexpr const char* SuggestOvercomeObstaclesBeCarefulOfFalling =
        "Overcome obstacles, be careful of falling";
    static constexpr const char* SuggestInstallingPaintings = "Installing paintings";
    static constexpr const char* SuggestHookObjectsCarefullyAvoidBombs =
        "Hook objects carefully, avoid bombs";
    static constexpr const char* SuggestShootStarShapedTargetsAndAvoidBombs =
        "Shoot star-shaped targets and avoid bombs";
    // The hints are declared in the order of SuggestNames, so this one is the last of 17, at index
    // 16. Keep the two orders alike when adding a hint, so that the list and the table can be
    // checked side by side.
    static constexpr const char* SuggestFlipYourOpponentsPieceOfPaperToWin =
        "Flip your opponent's piece of paper to win";

    // Every speech line in order; each is voiced by the build.
    static constexpr const char* SpeechLines[] = {
        Speech1Welcome, Speech2There,   Speech3Wow,      Speech4Find,    Speech5These,   Speech6Can,
        Speech7Good,    Speech8It,      Speech9Exciting, Speech10Pay,    Speech14I,      Speech15I,
        Speech16Dont,   Speech17The,    Speech18My,      Speech19But,    Speech20Lets,   Speech21The,
        Speech22These,  Speech23Find,   Speech24Just,    Speech25Do,     Speech26Use,    Speech27It,
        Speech28The,    Speech29Oh,     Speech30But,     Speech31Be,     Speech32Why,    Speech33Get,
        Speech34I,      Speech35Let,    Speech36These,   Speech37Please, Speech38Hahaha, Speech39You,
        Speech40Walk,   Speech41Come,   Speech42I,       Speech43You,    Speech44The,    Speech45Hey,
        Speech46Go,     Speech47Coming, Speech48Aim,     Speech49Hello,  Speech50You,    Speech51But,
        Speech52With,   Speech53Come,   Speech54Even,    Speech55Let,
    };

    // The colour names the colour steps call out, in the order of their colours; voiced by
    // the build in the narrator's voice, and played as sound effects.
    static constexpr const char* SpokenColourNames[] = {AuRed, AuPink, AuGreen, AuBlue, AuWhite};

    // Every hint name in order.
    static constexpr const char* SuggestNames[] = {
        SuggestFindTheKeyThatMatchesTheDoor,
        SuggestFindTheMagicDoor,
        SuggestTurnTheWaterPipeToExtinguishTheBomb,
        SuggestMoveToTheCorrectColor,
        SuggestFindGemsToActivateTheMachine,
        SuggestThrowTheBallIntoTheBasket,
        SuggestDragToArrangeAndRotateToLightUpTheButtons,
        SuggestAdjustTheButtonsToTheExactColorOfTheImage,
        SuggestFindTheCorrectPasswordToUnlock,
        SuggestDontLetTheBubbleBurst,
        SuggestMakePoseForMannequin,
        SuggestConnectThePowerLinesInTheCorrectOrder,
        SuggestOvercomeObstaclesBeCarefulOfFalling,
        SuggestInstallingPaintings,
        SuggestHookObjectsCarefullyAvoidBombs,
        SuggestShootStarShapedTargetsAndAvoidBombs,
        SuggestFlipYourOpponentsPieceOfPaperToWin,
    };
};
