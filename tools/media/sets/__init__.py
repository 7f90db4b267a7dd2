"""The places where the story is played, and the skies over them.

A set is described in metres around the player, who stands at the origin and looks along +Z. The floor stays clear for
about three metres, for the characters.
"""

from . import indoors, outdoors, skies
from .export import write_set


def generate(content_dir):
    folder = content_dir / "Models" / "Sets"
    for name, build in (outdoors.SETS | indoors.SETS).items():
        write_set(folder, name, build())
    for name in ("Rooftop", "Headland"):
        write_set(folder, f"{name}Mono", outdoors.SETS[name](), is_grey=True)
    skies.write_all(content_dir / "Models" / "Skies")
