"""Every skin, a module to a theme."""
from . import animals, colours, cosmos, cursed, daily, events, legends, nature, quests, reef, treats  # noqa: F401 (they register their skins)
from .anatomy import SKINS


def draw():
    for each in SKINS.values():
        each.save()
