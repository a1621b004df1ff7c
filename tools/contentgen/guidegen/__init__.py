"""The new-player guide's root: its overlay, skip offer and navs."""
