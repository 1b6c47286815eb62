import { Box, Link } from '@mui/material';
import { useTranslation } from 'react-i18next';
import { Link as RouterLink } from 'react-router';
import appIcon from '../../../icons/app_icon.svg';

export interface BrandLinkProps {
  readonly onClick?: () => void;
  /** An id for the product name, so that what the link stands in (the drawer) can be named by it. */
  readonly nameId?: string;
}

/** The application icon and the product name (never translated), linking home. */
export function BrandLink({ onClick, nameId }: BrandLinkProps) {
  const { t } = useTranslation();
  return (
    <Link
      component={RouterLink}
      to="/"
      aria-label={t('Home')}
      underline="none"
      color="inherit"
      {...(onClick ? { onClick } : {})}
      sx={{
        display: 'inline-flex',
        alignItems: 'center',
        justifyContent: 'flex-start',
        gap: '10px',
        borderRadius: '12px',
      }}
    >
      <Box component="img" src={appIcon} alt="" sx={{ width: 32, height: 32, borderRadius: '9px', display: 'block' }} />
      <Box component="span" id={nameId} sx={{ fontSize: '1.15rem', fontWeight: 750, letterSpacing: '-0.05em' }}>
        Tarnwell
      </Box>
    </Link>
  );
}
