"""Every way to steer and to boost reaches the snake: controls.py BINARY

The keys, a pad and the mouse under each scheme of the controls screen turn the head where they should, and the boost
button takes a press over its whole square, and only there, at three shapes of screen.
"""

import math
import sys

from game import Failure, Game, main, require
from run_flow import require_no_errors, run_steps

# The button's square is 124 units wide and its centre 88 units left of the right edge and 84 above the bottom; on a
# wide screen 128 and 88. The UI is laid out for 800 x 450 and scaled to fit.
BOOST_SQUARE = 124
SCREENS = {"1280x720": (88, 84), "1560x720": (128, 88), "960x720": (88, 84)}


def head(game):
    place = game.run()["probes"]["head"]
    require(place != "unset", f"the player's snake is gone\n{game.log_tail()}")
    return [float(number) for number in place.split()]


def heading_after(game, *commands):
    """Runs the commands, lets the snake turn, and gives its heading in degrees, 0 to the right and 90 up."""
    game.run(*commands, "frames 45")
    x0, y0 = head(game)
    game.run("frames 10")
    x1, y1 = head(game)
    return math.degrees(math.atan2(y1 - y0, x1 - x0))


def require_heading(actual, wanted, how):
    miss = (actual - wanted + 180) % 360 - 180
    require(abs(miss) < 10, f"{how} heads for {actual:.0f} degrees, not {wanted}")


def is_boosting(game):
    return game.run()["probes"]["boosting"] == 1


def start(game):
    game.click("Play")
    game.run("until state inGame", "frames 30")


def check_keys_and_pad(game):
    start(game)
    require_heading(heading_after(game, "keydown Right"), 0, "Right")
    game.run("keydown Space", "frames 3")
    require(is_boosting(game), "Space does not boost")
    require_heading(heading_after(game, "keyup Right", "keyup Space", "keydown W"), 90, "W")
    require(not is_boosting(game), "the boost outlives Space")
    game.run("keyup W")

    game.run("pad connect", "frames 3")
    require_heading(heading_after(game, "pad leftx -1"), 180, "the stick")
    require_heading(heading_after(game, "pad leftx 0", "pad dpdown 1"), -90, "the pad's cross")
    game.run("pad dpdown 0", "pad a 1", "frames 3")
    require(is_boosting(game), "the pad's button does not boost")
    game.run("pad disconnect", "frames 3")
    require(not is_boosting(game), "a pad that was pulled out still boosts")
    run_steps(game, "die")
    run_steps(game, "to_menu")


def choose(game, scheme):
    game.click("Controls")
    game.click(scheme)
    game.run("frames 10", "tap OK")
    game.reach("onEndMenu", "Close", "Ok")


# Window pixels from the top left of 1280 x 720; the fixed joystick's centre is at 147, 585.
SCHEMES = {
    "Joystick": [(["press 227 585"], 0), (["press 147 505"], 90)],
    "Arrow": [(["press 640 360", "frames 2", "move 640 260"], 90), (["press 300 300", "frames 2", "move 200 300"], 180)],
    "Classic": [(["press 640 510"], -90), (["press 840 360"], 0)],
}


def check_schemes(game):
    for scheme, moves in SCHEMES.items():
        choose(game, scheme)
        start(game)
        for commands, wanted in moves:
            require_heading(heading_after(game, *commands), wanted, f"{scheme}: {', '.join(commands)}")
            game.run("release", "frames 5")
        run_steps(game, "die")
        run_steps(game, "to_menu")
    # Classic hides the button.
    choose(game, "Joystick")


def check_boost_button(binary, data, size):
    width, height = (int(side) for side in size.split("x"))
    # The display is as high as its reference on every shape.
    scale = height / 450
    right, up = SCREENS[size]
    centre = (width - right * scale, height - up * scale)
    half = BOOST_SQUARE / 2 * scale
    with Game(binary, data, "--size", size) as game:
        game.reach("onEndMenu", "Close", "Ok")
        start(game)
        for dx, dy in [(1, 0), (-1, 0), (0, 1), (0, -1)]:
            for distance, inside in [(half - 3, True), (half + 3, False)]:
                x, y = centre[0] + dx * distance, centre[1] + dy * distance
                # The finger slides off the button and keeps the boost until it lifts.
                game.run(f"press {x:.0f} {y:.0f}", "frames 3", f"move {width / 2:.0f} {height / 3:.0f}", "frames 3")
                boosting = is_boosting(game)
                game.run("release", "frames 3")
                require(boosting == inside, f"{size}: a press {distance:.0f} px off the centre "
                        f"({dx}, {dy}) {'does not boost' if inside else 'boosts'}")
                require(not is_boosting(game), f"{size}: the boost outlives the press")
        require_no_errors(game)


def check(data):
    with Game(sys.argv[1], data) as game:
        run_steps(game, "first_match")
        check_keys_and_pad(game)
        check_schemes(game)
        require_no_errors(game)
    for size in SCREENS:
        check_boost_button(sys.argv[1], data, size)


if __name__ == "__main__":
    main(check)
