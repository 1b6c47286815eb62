import SportsEsportsIcon from '@mui/icons-material/SportsEsports';
import { Box } from '@mui/material';
import { useState } from 'react';

export interface GameIconProps {
  /** The game's `icon_uri`, used directly as the image source. */
  readonly src: string;
  /** The image's square box in pixels; the image is scaled to fit inside. */
  readonly size: number;
  /** The game controller shown when there is no image or it fails to load. */
  readonly fallbackSize: number;
  readonly fallbackColor?: string;
}

/** A game's icon, decorative (empty alternative text), or a game controller in its place. */
export function GameIcon({ src, size, fallbackSize, fallbackColor }: GameIconProps) {
  const [failedSrc, setFailedSrc] = useState<string | null>(null);
  if (!src || failedSrc === src) {
    return <SportsEsportsIcon sx={{ fontSize: fallbackSize, ...(fallbackColor ? { color: fallbackColor } : {}) }} />;
  }
  return (
    <Box
      component="img"
      src={src}
      alt=""
      onError={() => {
        setFailedSrc(src);
      }}
      sx={{ width: size, height: size, objectFit: 'contain', display: 'block' }}
    />
  );
}
